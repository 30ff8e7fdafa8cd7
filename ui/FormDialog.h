// The base of the program's dialog windows: one closing path that nothing bypasses, no cancel
// key and no default button.
#pragma once

#include <QDialog>

#include "Navigator.h"

class QKeyEvent;
class QShowEvent;

class FormDialog : public QDialog, public Activatable
{
public:
    using QDialog::QDialog;

    // Runs whenever the window becomes the active one: when it is shown, and again after a
    // window it opened modally has closed (the navigator calls it then).
    void Form_Activate() override {}

    // Closes after the window's own save or question: the veto is not asked again. Also safe
    // inside the veto (close box -> save question -> save -> close).
    void CloseForm();

    // Every other way of closing (the close box, close(), reject()) asks QueryClose first.
    void reject() override;

protected:
    // The veto of closing: true lets the window close.
    virtual bool QueryClose() { return true; }

    // Escape does nothing: no window answers it (Qt would reject past the save question).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_asking = false;   // inside QueryClose
    bool m_closeNow = false; // inside CloseForm
    bool m_closed = false;   // closed since it was last shown
};
