#include "PrefillBox.h"

#include <QFocusEvent>

#include "Controls.h"

void PrefillBox::focusInEvent(QFocusEvent* event)
{
    // Qt first selects the whole text when the focus comes by Tab: the next digit typed would
    // replace a filled-in hour. A message box closing (the window activated again) must not
    // fill in a box the user has just emptied.
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (m_prefill)
        m_prefill();
    deselect();
    setCursorPosition(int(text().size()));
}

PrefillBox* NewPrefillBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip)
{
    auto* box = new PrefillBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(toolTip);
    if (maxLength > 0)
        LimitTyping(box, maxLength);
    return box;
}
