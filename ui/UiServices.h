// What the windows ask of the desktop beside ShowMessage: questions, plain list boxes, the beep,
// the busy pointer, help, the per-user settings store, the browser and the spreadsheet program.
// The application installs the real ones (DesktopServices); window tests install a recorder
// that scripts the answers and records what would have been shown or opened.
#pragma once

#include <QString>

class UiServices
{
public:
    virtual ~UiServices() = default;

    // A Yes/No message box with the question icon; true when the user answers Yes.
    virtual bool AskYesNo(const QString& sTitle, const QString& sText) = 0;
    // A plain message box: only an OK button, no icon (the lists of related records).
    virtual void ShowList(const QString& sTitle, const QString& sText) = 0;
    virtual void Beep() = 0;
    // The busy mouse pointer over the whole program, on or off (calls nest).
    virtual void SetBusy(bool bBusy) = 0;
    // The help file that F1 opens from now on (Help.h), and the one set last.
    virtual void SetHelpFile(const QString& sFile) = 0;
    virtual QString HelpFile() const = 0;

    // The per-user settings store, application "CorvaneResults", section "Startup". A store that
    // cannot be read or written throws EngineError.
    virtual QString GetUserSetting(const QString& sKey) = 0;
    virtual void SaveUserSetting(const QString& sKey, const QString& sValue) = 0;

    // Shows a file in the web browser kept for the run. Throws EngineError when it cannot.
    virtual void ShowInBrowser(const QString& sFile) = 0;

    // The spreadsheet program: one instance at a time, started anew for every spreadsheet report.
    // CloseSpreadsheet ends the instance started last, if any, and never fails; StartSpreadsheet
    // makes a new one ready (throws EngineError when there is no spreadsheet program);
    // OpenInSpreadsheet opens a file in it and shows it (throws EngineError when it cannot).
    virtual void CloseSpreadsheet() = 0;
    virtual void StartSpreadsheet(const QString& sCaption) = 0;
    virtual void OpenInSpreadsheet(const QString& sFile) = 0;
};

// The busy pointer for the lifetime of a scope: { BusyPointer busy(ui); longWork(); }
class BusyPointer
{
public:
    explicit BusyPointer(UiServices& ui) : m_ui(ui) { m_ui.SetBusy(true); }
    ~BusyPointer() { m_ui.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    UiServices& m_ui;
};
