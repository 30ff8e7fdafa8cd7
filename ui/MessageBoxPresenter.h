// Shows ShowMessage's texts in real message boxes.
#pragma once

#include "Common.h"

class MessageBoxPresenter : public MessagePresenter
{
public:
    void Present(MessageIcon icon, const QString& title, const QString& text) override;
};
