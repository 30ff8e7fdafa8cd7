// The base of the program's dialog windows.
#pragma once

#include <QDialog>
#include <QShowEvent>

class FormDialog : public QDialog
{
public:
    using QDialog::QDialog;

    // Runs whenever the window becomes the active one: when it is shown, and again after a
    // window it opened modally has closed (the opener calls it then).
    virtual void Form_Activate() {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        if (!event->spontaneous())
            Form_Activate();
    }
};
