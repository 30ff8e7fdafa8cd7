// Messages, error text and the values shared by the whole program.
#pragma once

#include <QString>
#include <QVariant>

class EngineError;

// A message text: empty on success, else a kind letter and "-" ("C-", "E-", "X-", "I-").
// ErrorText passes a message through, or turns a pending failure into its "C-" text.
QString ErrorText(const QString& sErr, const QString& sWhere, const EngineError* pending = nullptr);

// Shows a message text in a message box chosen by its first letter. The box itself is the
// installed presenter's: the application shows a real box, tests record what would be shown.
void ShowMessage(const QVariant& vMsg);

enum class MessageIcon
{
    Critical,
    Information,
    Exclamation,
    None
};

class MessagePresenter
{
public:
    virtual ~MessagePresenter() = default;
    virtual void Present(MessageIcon icon, const QString& title, const QString& text) = 0;
};

// Installs the presenter ShowMessage uses (nullptr: messages go nowhere). Not owned.
void SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter* GetMessagePresenter();

// Shared values, set at start-up.
extern QString DataFile;   // full path of the database file
extern QString HelpFolder; // ends with the separator
extern QString ReportPath; // report folder; as typed when chosen in the options window
extern int SelectedId;     // the record handed to the window being opened
extern QString gCrLf;      // line break of the report documents and the problem page

// The program folder (no trailing separator), and the defaults derived from it.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
QString DefaultDataFile();
QString DefaultHelpFolder();
QString DefaultReportPath();
