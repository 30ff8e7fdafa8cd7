// Records what ShowMessage would have shown.
#pragma once

#include <QString>

#include <vector>

#include "Common.h"

struct ShownMessage
{
    MessageIcon icon;
    QString title;
    QString text;
};

class MessageRecorder : public MessagePresenter
{
public:
    void Present(MessageIcon icon, const QString& title, const QString& text) override
    {
        // Returns at once, so no test waits for a user; repeated messages are each kept, in order
        // of arrival.
        shown.push_back({icon, title, text});
    }
    std::vector<ShownMessage> shown;
};
