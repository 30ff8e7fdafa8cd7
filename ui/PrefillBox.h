// A text box that fills in a part of its text when the user arrives in it, and leaves the caret
// after what it holds, so that the user types on after the filled-in part.
#pragma once

#include <QLineEdit>

#include <functional>

class PrefillBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    // Runs when the focus moves into the box from another control of its window (not when the
    // window itself becomes active again, nor when a popup closes).
    void OnPrefill(std::function<void()> prefill) { m_prefill = std::move(prefill); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<void()> m_prefill;
};

// A PrefillBox with its name, tool tip and typing-only limit (as NewTextBox).
PrefillBox* NewPrefillBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip);
