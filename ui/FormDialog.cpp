#include "FormDialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

void FormDialog::CloseForm()
{
    m_closeNow = true;
    reject();
    m_closeNow = false;
}

void FormDialog::reject()
{
    if (!m_closeNow) {
        if (m_asking)
            return; // a close asked while the veto runs waits for the veto's own answer
        m_asking = true;
        const bool allowed = QueryClose();
        m_asking = false;
        if (!allowed || m_closed)
            return; // refused, or the veto's own save has closed the window already
    }
    m_closed = true;
    QDialog::reject();
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_closed = false;
    // Qt makes the first button of a shown dialog its default: Return in a text box would
    // click it. Buttons answer Enter only while they have the focus (NewButton).
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (!event->spontaneous())
        Form_Activate();
}
