/*
 * Shows and saves the report texts, the two paths and the handicap types. The constructor builds
 * the controls, connects them and only then loads them, so a type picked during loading already
 * reaches SelHCs_Click. That handler copies the id of the picked type to HandicapTypeId,
 * AddHCs_Click sets it to 0 for a new type, and cmdOK_Click passes it on with the typed name.
 * Edits wait for OK, which writes the paths to the user settings and the rest through gResults,
 * while removing a type changes the data at once. Failures travel as message text, an empty string
 * meaning success.
 */
#include "frmOptions.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"

namespace {
constexpr int kTextLength = 30;
constexpr int kPathLength = 255;
// ListModels_Click spells this number out in its "first 20 shown" text, so change both together.
constexpr int kBoatsListed = 20;
} // namespace

frmOptions::frmOptions(clResults& results, UiServices& ui, QWidget& opener)
    : FormDialog(&opener), gResults(results), m_ui(ui)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({tHeading, tComment, tFootnote, tDataFile, tReportDir, SelHCs, AddHCs, cmdRemove,
                   cmdOK, cmdCancel});
    Form_Load();
}

void frmOptions::createControls()
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    tHeading = NewTextBox(this, "tHeading", kTextLength,
                          "Report heading text to appear at the top of reports");
    tComment =
        NewTextBox(this, "tComment", kTextLength, "Default text to appear above the results");
    tFootnote =
        NewTextBox(this, "tFootnote", kTextLength, "Default text to appear below the results");
    tDataFile = NewTextBox(this, "tDataFile", kPathLength,
                           "Folder and name of the file containing the results database");
    tReportDir =
        NewTextBox(this, "tReportDir", kPathLength, "Folder in which report files are created");
    SelHCs = NewEditableList(this, "SelHCs", 0, "List of handicap systems");
    SelHCs->setFont(FixedWidthFont());
    AddHCs = NewButton(this, "AddHCs", "Add", "Add a new handicap system");
    cmdRemove = NewButton(this, "cmdRemove", QString(), "Remove the selected handicap type");
    ListSeries = NewLinkLabel(this, "ListSeries", "List series using",
                              "List the series with handicaps classes of the selected type");
    ListModels = NewLinkLabel(this, "ListModels", "List boats using",
                              "List the boats with handicaps of the selected type");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save any changes");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    lInfo = NewLabel(this, "lInfo", QString());
    Label15 = NewLabel(this, "Label15", "F1 for Help");
}

void frmOptions::layoutControls()
{
    // The button has no caption, so a small square is enough; the label next to it in the layout
    // says what it does.
    cmdRemove->setFixedSize(18, 18);
    // Gives both path boxes room for about 50 average characters: at 7 pixels a character they are
    // at least 350 pixels wide.
    for (QLineEdit* path : {tDataFile, tReportDir})
        path->setMinimumWidth(path->fontMetrics().averageCharWidth() * 50);

    auto* fields = new QGridLayout;
    const std::pair<const char*, QWidget*> rows[] = {{"Report heading", tHeading},
                                                     {"Default comment", tComment},
                                                     {"Default footnote", tFootnote},
                                                     {"Data file", tDataFile},
                                                     {"Report directory", tReportDir}};
    // The loop fills rows 0 to 4, then the handicap list takes row 5 and its buttons and links row
    // 6. A field added to the table above moves both down without further changes.
    int row = 0;
    for (const auto& [caption, field] : rows) {
        QLabel* label = NewLabel(this, "lField", caption);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row++, 1);
    }
    auto* types = new QHBoxLayout;
    types->addWidget(SelHCs, 1);
    types->addWidget(AddHCs);
    fields->addWidget(NewLabel(this, "lHandicapTypes", "Handicap types"), row, 0);
    fields->addLayout(types, row++, 1);

    auto* typeFoot = new QHBoxLayout;
    typeFoot->addWidget(cmdRemove);
    typeFoot->addWidget(NewLabel(this, "lRemove", "Remove this handicap type"));
    typeFoot->addStretch();
    typeFoot->addWidget(ListSeries);
    typeFoot->addWidget(ListModels);
    fields->addLayout(typeFoot, row, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label15);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addWidget(lInfo);
    window->addLayout(buttons);
}

void frmOptions::connectHandlers()
{
    // This signals a change of entry, not of the typed text, so HandicapTypeId stays put while a
    // name is being edited and OK can save the new text under the old id.
    connect(SelHCs, &QComboBox::currentIndexChanged, this, &frmOptions::SelHCs_Click);
    connect(AddHCs, &QPushButton::clicked, this, &frmOptions::AddHCs_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmOptions::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    OnLinkClick(ListSeries, [this] { ListSeries_Click(); });
    OnLinkClick(ListModels, [this] { ListModels_Click(); });
}

void frmOptions::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    tHeading->setFocus();
}

void frmOptions::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Options.chm");
    QString sVersion;
    const QString sMsg = gResults.GetSetting(QStringLiteral("Version"), sVersion);
    lInfo->setText("Build 27b (05-Nov-09) Schema " + sVersion);
    ShowMessage(sMsg);
}

void frmOptions::Form_Load()
{
    // The first setting that cannot be read ends the loop, so the remaining report texts are not
    // asked for and the handicap list is emptied instead of filled. The message of that first
    // failure is the one shown.
    ShowMessage(WindowProcedure(QStringLiteral("Options.Load"), [&](QString& sMsg) {
        tReportDir->setText(ReportPath);
        tDataFile->setText(DataFile);
        const std::pair<const char*, QLineEdit*> settings[] = {
            {"Header", tHeading}, {"Comment", tComment}, {"Footnote", tFootnote}};
        for (const auto& [parameter, box] : settings) {
            if (!sMsg.isEmpty())
                break;
            QString sValue;
            sMsg = gResults.GetSetting(QLatin1String(parameter), sValue);
            box->setText(sValue);
        }
        if (sMsg.isEmpty())
            sMsg = FillHandicapTypes();
        else
            EmptyList(SelHCs);
    }));
}

// Lists the handicap types and selects the first; the message of the read.
QString frmOptions::FillHandicapTypes()
{
    // Emptied before the read, so a failed read or an empty result leaves no old types on show.
    // Having no types is not an error: the message returned is then empty.
    EmptyList(SelHCs);
    RecordTable vRecords;
    const QString sMsg = gResults.GetHandicapTypes(vRecords);
    if (!sMsg.isEmpty() || !HasRows(vRecords))
        return sMsg;
    // Column 1 holds the name to show and column 0 the id stored with the entry, which the other
    // handlers fetch with currentData.
    for (int r = 0; r < vRecords.Rows(); ++r)
        AddListItem(SelHCs, ToText(vRecords(1, r)), ToLong(vRecords(0, r)));
    SelHCs->setCurrentIndex(0);
    return sMsg;
}

void frmOptions::SelHCs_Click()
{
    // An index of -1 has no entry behind it, so the id is left alone; AddHCs_Click sets it to 0
    // itself.
    if (SelHCs->currentIndex() >= 0)
        HandicapTypeId = SelHCs->currentData().toInt();
}

void frmOptions::AddHCs_Click()
{
    // Keeps the deselection below from running SelHCs_Click. Nothing is saved here: index -1 and
    // id 0 only prepare the window for a new name, which OK then stores.
    const QSignalBlocker blocker(SelHCs);
    SelHCs->setCurrentIndex(-1);
    SelHCs->clearEditText();
    SelHCs->setFocus();
    HandicapTypeId = 0;
}

// A path counts as found when any file or folder is there; it is stored as typed (trimmed),
// and a valid one stays stored when a later check refuses the press. The per-user store can
// fail: its text is shown and the window stays open.
void frmOptions::cmdOK_Click()
{
    const QString sMsg = WindowProcedure(QStringLiteral("Options.OK.Click"), [&](QString& sMsg) {
        // The checks run in the order data file, report directory, type name, and a failed one
        // skips those after it. An empty path is no error: it is passed over and the stored
        // setting stays as it was.
        tDataFile->setText(tDataFile->text().trimmed());
        const QString sDataFile = tDataFile->text();
        if (!sDataFile.isEmpty()) {
            if (!QFileInfo::exists(sDataFile))
                sMsg = "E-The data file " + sDataFile + " was not found";
            else if (m_ui.GetUserSetting(QStringLiteral("DataFile")) != sDataFile)
                m_ui.SaveUserSetting(QStringLiteral("DataFile"), sDataFile);
        }
        tReportDir->setText(tReportDir->text().trimmed());
        const QString sReportDir = tReportDir->text();
        if (!sReportDir.isEmpty() && sMsg.isEmpty()) {
            if (!QFileInfo::exists(sReportDir))
                sMsg = "E-The report directory " + sReportDir + " was not found";
            else if (m_ui.GetUserSetting(QStringLiteral("ReportPath")) != sReportDir)
                m_ui.SaveUserSetting(QStringLiteral("ReportPath"), sReportDir);
        }
        // Replacing the edit text leaves the selected index alone, so a trimmed name still belongs
        // to the type that was picked.
        SelHCs->setEditText(SelHCs->currentText().trimmed());
        // Index -1 means that no listed type is being edited, as after Add or with an empty list,
        // so a name is needed to make one.
        if (SelHCs->currentIndex() < 0 && SelHCs->currentText().isEmpty() && sMsg.isEmpty())
            sMsg = QStringLiteral("E-Please specify a name for the handicap type");
        // The report texts and the handicap type go to the data file in one call, reached only
        // when all checks above have passed.
        if (sMsg.isEmpty())
            sMsg = gResults.PutOptions(tHeading->text().trimmed(), tComment->text().trimmed(),
                                       tFootnote->text().trimmed(), HandicapTypeId,
                                       SelHCs->currentText());
    });
    // On a message the window stays open with what was typed, so the user can correct it and press
    // OK again.
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    CloseForm();
}

void frmOptions::cmdRemove_Click()
{
    if (SelHCs->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No handicap type is selected"));
        return;
    }
    const int Id = SelHCs->currentData().toInt();
    RecordTable vSeries;
    RecordTable vBoats;
    // A type may go only when neither a series nor a boat uses it. The boats are read only if no
    // series was found, as one use is enough to refuse; otherwise vBoats stays empty.
    QString sMsg = gResults.GetSeriesUsingHandicap(Id, vSeries);
    if (sMsg.isEmpty() && !HasRows(vSeries))
        sMsg = gResults.GetBoatsUsingHandicap(Id, vBoats);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    if (HasRows(vSeries) || HasRows(vBoats)) {
        ShowMessage(QStringLiteral("I-Delete is not allowed as handicap type is in use"));
        return;
    }
    if (!m_ui.AskYesNo(QStringLiteral("Sailtally"),
                       "Remove handicap type " + SelHCs->currentText() + "?"))
        return;
    sMsg = gResults.RemoveHandicapType(Id);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // Refills the list from the data, which also selects the first remaining type. The removal is
    // already done by now, so a later Cancel does not bring the type back.
    ShowMessage(FillHandicapTypes());
}

void frmOptions::ListModels_Click()
{
    QString sMsg;
    RecordTable vBoats;
    if (SelHCs->currentIndex() < 0)
        sMsg = QStringLiteral("I-No handicap type is selected");
    else
        sMsg = gResults.GetBoatsUsingHandicap(SelHCs->currentData().toInt(), vBoats);
    // This text stands when the read succeeds without rows. On a failed read or with no selection
    // no list opens and only the message is shown.
    QString sText = QStringLiteral("This handicap type is not used by any boats");
    if (sMsg.isEmpty() && HasRows(vBoats)) {
        const int n = vBoats.Rows();
        sText = "This handicap type is used by " + QString::number(n) + " boats:";
        // The count is the full one although the list is cut: with 25 boats the heading says 25,
        // adds the note and is followed by rows 0 to 19.
        if (n > kBoatsListed)
            sText += QStringLiteral(" (first 20 shown)");
        for (int r = 0; r < n && r < kBoatsListed; ++r)
            sText += "\r\n" + ToText(vBoats(0, r));
    }
    if (sMsg.isEmpty())
        m_ui.ShowList("Handicap type: " + SelHCs->currentText(), sText);
    ShowMessage(sMsg);
}

void frmOptions::ListSeries_Click()
{
    QString sMsg;
    RecordTable vSeries;
    if (SelHCs->currentIndex() < 0)
        sMsg = QStringLiteral("I-No handicap type is selected");
    else
        sMsg = gResults.GetSeriesUsingHandicap(SelHCs->currentData().toInt(), vSeries);
    QString sText = QStringLiteral("This handicap type is not used in any series");
    if (sMsg.isEmpty() && HasRows(vSeries)) {
        sText = "This handicap type is used in " + QString::number(vSeries.Rows()) + " series:";
        // All series are listed, without a limit. Column 0 is the name and column 1 a date of
        // which only the year is shown, giving lines such as "Spring (2009)".
        for (int r = 0; r < vSeries.Rows(); ++r)
            sText += "\r\n" + ToText(vSeries(0, r)) + " (" +
                     FormatPicture(vSeries(1, r), QStringLiteral("yyyy")) + ")";
    }
    if (sMsg.isEmpty())
        m_ui.ShowList("Handicap type: " + SelHCs->currentText(), sText);
    ShowMessage(sMsg);
}

void frmOptions::cmdCancel_Click()
{
    close();
}
