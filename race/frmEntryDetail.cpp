/*
 * Shows and edits the entry of one boat in one series, down to the races ticked. Choosing an
 * option in RShow runs ShowEntries, whose selection in SelEntry leads to SelEntry_Click, which
 * reads the entry and fills the other controls. iBoat names the boat whose entry those controls
 * hold and bChanged records unsaved edits, so ConfirmSave has to run before another entry replaces
 * them. vSchedule and listSchedule hold the same races row by row and are rebuilt together by
 * ShowRaces. cmdOK_Click checks and saves the entry, then reads it back to show the handicaps.
 */
#include "frmEntryDetail.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "ColumnHeadings.h"
#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmMain.h"

namespace {
const QString kTitle = QStringLiteral("Sailtally");

// A text left-aligned and filled with blanks to `width` characters.
QString LeftAligned(const QString& text, int width)
{
    // A width of 3 gives the picture !@@@, with one placeholder for each character wanted.
    return FormatPicture(text, "!" + QString(width, QLatin1Char('@')));
}
} // namespace

frmEntryDetail::frmEntryDetail(clResults& results, UiServices& ui, Navigator& navigator,
                               frmMain& main)
    : FormDialog(&main), gResults(results), m_ui(ui), m_navigator(navigator), m_main(main)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({RShow[0], RShow[2], SelEntry, cmdAdd, cmdEdit, cmdRemove, SelEntrant, tDisplay,
                   tEntryDate, SelClass, rEnter[0], rEnter[1], rEnter[2], rEnter[3], listSchedule,
                   Command1, cmdOK, cmdCancel});
    // Loading has to follow connectHandlers: it checks an option and relies on the connected
    // handler to list the boats.
    Form_Load();
}

void frmEntryDetail::createControls()
{
    setObjectName(QStringLiteral("frmEntryDetail"));
    setWindowTitle(QStringLiteral("Race entries"));
    lSeries = NewLabel(this, "lSeries", "Select entry");
    Frame1 = NewFrame(this, "Frame1", "Select boat");
    m_showGroup = new QButtonGroup(this);
    RShow[0] = NewOption(Frame1, QStringLiteral("RShow0"), "Only list boats already entered");
    RShow[0]->setText(QStringLiteral("Only boats entered"));
    RShow[2] = NewOption(Frame1, QStringLiteral("RShow2"), "List all boats");
    RShow[2]->setText(QStringLiteral("All boats"));
    // The group ids match the array indexes, here 0 and 2, so an id from the group can be used
    // directly as an index into RShow.
    m_showGroup->addButton(RShow[0], 0);
    m_showGroup->addButton(RShow[2], 2);
    SelEntry = NewDropDownList(this, "SelEntry",
                               "Select a  boat to view or update the entry details or add it as "
                               "a new entrant. To search, type the first letters of the name");
    SelEntry->setFont(FixedWidthFont());
    cmdAdd = NewButton(this, "cmdAdd", "Add new boat", "Add a new boat to the list of boats");
    cmdEdit =
        NewButton(this, "cmdEdit", "Edit details", "View or edit the details of the selected boat");
    cmdRemove = NewButton(this, "cmdRemove", "", "Remove the selected boat from the entry list ");
    cmdRemove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    SelEntrant = NewDropDownList(this, "SelEntrant",
                                 "The person entering the series or race (usually the owner).  To "
                                 "search, type the first letters of the surname");
    SelEntrant->setFont(FixedWidthFont());
    tDisplay = NewTextBox(this, "tDisplay", 35,
                          "Name which appears on results. If blank, the forename and surname of "
                          "the entrant appear.");
    tEntryDate = NewTextBox(this, "tEntryDate", 10,
                            "The date of entry in dd/mm/yy format (for example 17/06/02)");
    SelClass = NewDropDownList(this, "SelClass", "The class in which the boat is entered.");
    SelClass->setFont(FixedWidthFont());
    Frame2 = NewFrame(this, "Frame2", "Entered in");
    m_enterGroup = new QButtonGroup(this);
    // The position in these two arrays is the kind of entry, 0 to 3. It becomes the button id, is
    // passed to PutEntryDetails on saving and is used as an index into rEnter when an entry is
    // read. Reordering the captions would therefore change the meaning of entries already saved,
    // and rEnter_Click also tests for 1 and 2.
    const char* const captions[] = {"Series and subseries", "Subseries", "Individual races",
                                    "Series"};
    const char* const tips[] = {
        "Boat is entered in the main series and any subseries",
        "Boat is entered in the subseries but not the main series",
        "Boat is not a series entrant and is only entered in individual races ",
        "Boat is entered in the main series but not any subseries"};
    for (std::size_t i = 0; i < rEnter.size(); ++i) {
        rEnter[i] = NewOption(Frame2, QStringLiteral("rEnter%1").arg(i), tips[i]);
        rEnter[i]->setText(captions[i]);
        m_enterGroup->addButton(rEnter[i], static_cast<int>(i));
    }
    listSchedule = new QListWidget(this);
    listSchedule->setObjectName(QStringLiteral("listSchedule"));
    listSchedule->setToolTip(QStringLiteral("Tick the box to enter the boat in that race"));
    listSchedule->setFont(FixedWidthFont());
    Command1 = NewButton(this, "Command1", "Assign boats by class split",
                         "Assign boats to specific classes based on the current handicap and "
                         "class split figure");
    Command1->setEnabled(false);
    cmdOK = NewButton(this, "cmdOK", "OK", "Save the entry details");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    lInfo = NewLabel(this, "lInfo", "");
    Label5 = NewLabel(this, "Label5", "F1 for Help");
}

void frmEntryDetail::layoutControls()
{
    auto* show = new QVBoxLayout(Frame1);
    show->addWidget(RShow[0]);
    show->addWidget(RShow[2]);
    auto* enter = new QVBoxLayout(Frame2);
    for (QRadioButton* option : rEnter)
        enter->addWidget(option);
    // Boats and people may run to thousands: the lists measure none of their entries.
    for (QComboBox* list : {SelEntry, SelEntrant}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(list == SelEntry ? 45 : 30);
    }

    auto* boat = new QHBoxLayout;
    boat->addWidget(SelEntry, 1);
    boat->addWidget(cmdAdd);
    boat->addWidget(cmdEdit);
    auto* remove = new QHBoxLayout;
    remove->addWidget(cmdRemove);
    remove->addWidget(new QLabel(QStringLiteral("Remove boat from entry list"), this));
    remove->addStretch();

    auto* fields = new QGridLayout;
    const auto addField = [this, fields](const char* caption, QWidget* field) {
        // An empty grid already reports one row, so the first field goes into row 1 and each later
        // one into the row below the last.
        const int row = fields->rowCount();
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
    };
    addField("Entered by", SelEntrant);
    addField("List on results as", tDisplay);
    addField("Entry date", tEntryDate);
    addField("Class", SelClass);

    // A line: the subseries mark, the date (8), a blank, the race name (29), the handicaps.
    auto* headings =
        new ColumnHeadings(listSchedule, {{new QLabel(QStringLiteral("Date")), 1},
                                          {new QLabel(QStringLiteral("Race")), 10},
                                          {new QLabel(QStringLiteral("Handicap")), 39}});
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("* Race is in subseries"), this));
    legend->addWidget(new QLabel(QStringLiteral("** No valid handicap on race date"), this));

    auto* entry = new QHBoxLayout;
    entry->addLayout(fields, 1);
    entry->addWidget(Frame2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label5);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addWidget(lSeries);
    window->addWidget(Frame1);
    window->addLayout(boat);
    window->addLayout(remove);
    window->addLayout(entry);
    window->addWidget(headings);
    window->addWidget(listSchedule, 1);
    window->addLayout(legend);
    window->addWidget(lInfo);
    window->addLayout(buttons);
}

void frmEntryDetail::connectHandlers()
{
    KeepCheckedOptionAsTabStop(m_showGroup);
    KeepCheckedOptionAsTabStop(m_enterGroup);
    // A change of option toggles two buttons, the one going off and the one coming on. Acting on
    // the checked one alone runs the handler once for each choice.
    connect(m_showGroup, &QButtonGroup::idToggled, this, [this](int Index, bool bChecked) {
        if (bChecked)
            RShow_Click(Index);
    });
    connect(m_enterGroup, &QButtonGroup::idToggled, this, [this](int Index, bool bChecked) {
        if (bChecked)
            rEnter_Click(Index);
    });
    connect(SelEntry, &QComboBox::currentIndexChanged, this, &frmEntryDetail::SelEntry_Click);
    OnLostFocus(SelEntry, [this] { SelEntry_LostFocus(); });
    // These signals also fire when the program itself fills the controls, not just on typing. Code
    // that shows an entry therefore has to end with SetChanged(false), as SelEntry_Click does.
    const auto changed = [this] { SetChanged(true); };
    connect(SelEntrant, &QComboBox::currentIndexChanged, this, changed);
    connect(SelClass, &QComboBox::currentIndexChanged, this, changed);
    connect(tDisplay, &QLineEdit::textChanged, this, changed);
    connect(tEntryDate, &QLineEdit::textChanged, this, changed);
    OnTick(listSchedule, [this](int) { SetChanged(true); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmEntryDetail::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmEntryDetail::cmdEdit_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmEntryDetail::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmEntryDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEntryDetail::cmdCancel_Click);
}

void frmEntryDetail::Form_Load()
{
    QString sMsg;
    if (m_main.SelSeries->currentIndex() >= 0) {
        iSeries = m_main.SelSeries->currentData().toInt();
        RecordTable vRecords;
        sMsg = gResults.GetSeriesDetails(iSeries, vRecords);
        if (sMsg.isEmpty() && HasRows(vRecords))
            lSeries->setText(ToText(vRecords(0, 0)));
    }
    // The handler of RShow[0] does the rest of the loading: RShow_Click calls ShowEntries(0), and
    // selecting a boat there shows its entry.
    if (sMsg.isEmpty()) {
        // Choosing the option lists the boats entered and shows the first one's entry.
        RShow[0]->setChecked(true);
        return;
    }
    {
        // When the series could not be read, the option is checked with the group's signals
        // blocked, so that it looks chosen without starting a listing for that series.
        const QSignalBlocker blocker(m_showGroup);
        RShow[0]->setChecked(true);
    }
    ShowMessage(sMsg);
}

void frmEntryDetail::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Entries.chm");
}

// Selects the person with this Id as the entrant. The people are read only while the list is
// empty, so moving from boat to boat reuses them; ShowNewBoat empties the list to force a fresh
// read.
QString frmEntryDetail::ShowPeople(int Id)
{
    return WindowProcedure(QStringLiteral("EntryDetail.ShowPeope"), [&](QString& sMsg) {
        if (SelEntrant->count() == 0) {
            RecordTable vRecords;
            sMsg = gResults.GetPeople(vRecords);
            std::vector<ListEntry> entries;
            if (sMsg.isEmpty() && !vRecords.IsEmpty())
                for (int row = 0; row < vRecords.Rows(); ++row)
                    entries.push_back({ToText(vRecords(1, row)), ToLong(vRecords(0, row))});
            FillSortedList(SelEntrant, std::move(entries));
        }
        // Clearing the selection first keeps the previous boat's entrant from staying on show when
        // the Id is not in the list, as with the 0 passed for a boat that is not entered.
        SelEntrant->setCurrentIndex(-1);
        SelectItemData(SelEntrant, Id);
    });
}

// Lists all boats and selects the one with this Id. If only the entered boats were listed,
// checking the option already relists through RShow_Click, and the later ShowEntries call then
// moves the selection to the wanted boat. The returned text is empty in every case, because a
// message from listing is shown here.
QString frmEntryDetail::ShowNewBoat(int Id)
{
    RShow[2]->setChecked(true);
    // With all boats already listed the choice relists nothing: ask about the edits while the
    // entrant they name is still listed, or a Yes could not save them.
    ConfirmSave();
    // Refilled when the entry is shown: a person added meanwhile is listed.
    EmptyList(SelEntrant);
    ShowMessage(ShowEntries(Id));
    return QString();
}

// Refills the boat list from the entries of the series or from all boats, depending on the option
// checked, and selects a boat. With no rows or a failed read the list stays empty. The new
// selection is what brings up the entry, through SelEntry_Click.
QString frmEntryDetail::ShowEntries(int Id)
{
    return WindowProcedure(QStringLiteral("EntryDetail.ShowEntries"), [&](QString& sMsg) {
        EmptyList(SelEntry);
        RecordTable vRecords;
        if (RShow[0]->isChecked())
            sMsg = gResults.GetEntries(iSeries, vRecords);
        else
            sMsg = gResults.GetBoats(vRecords);
        if (!sMsg.isEmpty() || !HasRows(vRecords))
            return;
        std::vector<ListEntry> entries;
        // The boat's text and a blank are padded to 34 characters, then column 3 follows. A text
        // of 7 characters gets 27 blanks in all, so column 3 lines up in the fixed-width font for
        // texts of up to 33 characters.
        for (int row = 0; row < vRecords.Rows(); ++row)
            entries.push_back(
                {LeftAligned(ToText(vRecords(1, row)) + " ", 34) + ToText(vRecords(3, row)),
                 ToLong(vRecords(0, row))});
        FillSortedList(SelEntry, std::move(entries));
        // An Id of 0 or less selects the boat in the first row read. That need not be the first
        // line on show, since the list is sorted separately.
        SelectItemData(SelEntry, Id <= 0 ? ToLong(vRecords(0, 0)) : Id);
    });
}

// Selects the class with this Id, or leaves none selected when the Id is not listed. The classes
// are read for iSeries and kept while the list has items, which works because iSeries is set once,
// in Form_Load.
QString frmEntryDetail::ShowClasses(int Id)
{
    QString sMsg;
    if (SelClass->count() == 0) {
        RecordTable vRecords;
        sMsg = gResults.GetEntryClasses(iSeries, vRecords);
        if (sMsg.isEmpty() && !vRecords.IsEmpty())
            for (int row = 0; row < vRecords.Rows(); ++row)
                AddListItem(SelClass, ToText(vRecords(1, row)), ToLong(vRecords(0, row)));
    }
    SelClass->setCurrentIndex(-1);
    if (sMsg.isEmpty())
        SelectItemData(SelClass, Id);
    return sMsg;
}

// Rebuilds the race list with one line per scheduled race and ticks those found in vRaces, which
// holds a race Id in column 0 and its handicap in column 1. An empty vRaces leaves every line
// unticked.
QString frmEntryDetail::ShowRaces(const RecordTable& vRaces)
{
    EmptyList(listSchedule);
    // The old schedule is dropped together with its lines, so after a failed read rEnter_Click
    // finds no rows that belong to an earlier list.
    vSchedule = RecordTable();
    const QString sMsg = gResults.GetSchedule(vSchedule, iSeries);
    if (!sMsg.isEmpty() || vSchedule.IsEmpty())
        return sMsg;
    const int races = vRaces.IsEmpty() ? 0 : vRaces.Rows();
    for (int row = 0; row < vSchedule.Rows(); ++row) {
        const QVariant race = vSchedule(0, row);
        // The mark takes position 0, the date 1 to 8, a blank 9 and the name 10 to 38, so the
        // handicap starts at 39, matching the positions given to the column headings. Cutting the
        // name to 28 characters and padding it to 29 leaves at least one blank before the
        // handicap.
        QString line = (ToBool(vSchedule(3, row)) ? "*" : " ") + FormatListDate(vSchedule(2, row)) +
                       " " + LeftAligned(ToText(vSchedule(1, row)).left(28), 29);
        bool ticked = false;
        for (int r = 0; r < races; ++r) {
            if (ToLong(vRaces(0, r)) != ToLong(race))
                continue;
            ticked = true;
            // A numeric handicap is shown with three decimals, 0.95 as 0.950; other values are
            // added as their text.
            const QVariant& value = vRaces(1, r);
            line +=
                IsNumeric(value) ? FormatPicture(value, QStringLiteral("0.000")) : ToText(value);
        }
        // Ticked before it is added: adding a line is not a tick.
        auto* item = new QListWidgetItem(line);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // The race Id travels with its line, and cmdOK_Click collects it from there for each
        // ticked race.
        item->setData(Qt::UserRole, ToLong(race));
        listSchedule->addItem(item);
    }
    return sMsg;
}

// Asks only when there are unsaved edits, and a Yes goes through the same checks as the OK button.
// The flag is cleared after a No as well, so the same edits are not asked about twice. Callers run
// this before they replace the controls' contents, because the save reads them.
void frmEntryDetail::ConfirmSave()
{
    if (bChanged && m_ui.AskYesNo(kTitle, QStringLiteral("Do you want to save the changes?")))
        cmdOK_Click();
    SetChanged(false);
}

// OK and Add are enabled in turn: edits can be saved only once there are some, and a new boat can
// be added only while none are pending.
void frmEntryDetail::SetChanged(bool flag)
{
    bChanged = flag;
    cmdOK->setEnabled(flag);
    cmdAdd->setEnabled(!flag);
}

void frmEntryDetail::RShow_Click(int)
{
    ShowMessage(ShowEntries(0));
}

// Runs when the selection in the boat list changes. By then the list already points at the new
// boat while the other controls still hold the old one, so the old entry is dealt with first, then
// iBoat moves on and the controls are refilled. The filling steps stop at the first message, which
// is shown at the end.
void frmEntryDetail::SelEntry_Click()
{
    lInfo->clear();
    // Yes saves the entry of the boat shown before: iBoat still names it.
    ConfirmSave();

    // A boat not entered keeps these: no class, no kind of entry, no name, no race.
    int iEnteredBy = 0;
    int iClass = 0;
    QString tDate;
    int iSeriesEntry = 0;
    QString ListAs;
    RecordTable vRaces;
    QString sMsg;
    if (SelEntry->currentIndex() >= 0) {
        iBoat = SelEntry->currentData().toInt();
        sMsg = gResults.GetEntryDetails(iBoat, iSeries, iEnteredBy, iClass, tDate, iSeriesEntry,
                                        ListAs, vRaces);
        // While this is set, rEnter_Click returns at once. Without it, checking the stored option
        // would be taken for the user's choice and could fill in a current date and retick the
        // races still listed for the previous boat.
        m_showingEntry = true;
        // A class Id of 0 marks a boat that has no entry, so its options are all unchecked and its
        // date is blank. The range test keeps a stored kind outside 0 to 3 from indexing past
        // rEnter.
        if (iClass != 0 && iSeriesEntry >= 0 && iSeriesEntry < static_cast<int>(rEnter.size())) {
            rEnter[iSeriesEntry]->setChecked(true);
            tEntryDate->setText(tDate);
        } else {
            UncheckOptions(m_enterGroup);
            tEntryDate->clear();
        }
        m_showingEntry = false;
    } else {
        iBoat = -1;
    }
    tDisplay->setText(ListAs);
    if (sMsg.isEmpty())
        sMsg = ShowPeople(iEnteredBy);
    if (sMsg.isEmpty())
        sMsg = ShowClasses(iClass);
    if (sMsg.isEmpty())
        sMsg = ShowRaces(vRaces);
    // Filling the controls has set the changed flag through their signals; clearing it here leaves
    // only later edits by the user to count.
    SetChanged(false);
    ShowMessage(sMsg);
}

// Clears the note that an entry was saved. cmdOK_Click moves the focus to the boat list after
// saving, so the note stays until the user leaves that list.
void frmEntryDetail::SelEntry_LostFocus()
{
    lInfo->clear();
}

// Ticks the races that go with the kind of entry chosen, replacing the ticks set before. Kinds 0
// and 3 take every race from the entry date on, kind 1 only those marked as subseries, and kind 2
// leaves the ticks alone for the user to set race by race.
void frmEntryDetail::rEnter_Click(int Index)
{
    if (m_showingEntry)
        return;
    // A blank date is filled with the current one before it is parsed, so choosing a kind for a
    // new entry can tick races straight away.
    if (tEntryDate->text().isEmpty())
        tEntryDate->setText(ToText(QDateTime::currentDateTime()));
    // An entry date that is not a date ticks nothing here; the save refuses it.
    const auto entryDate = ParseUserDate(tEntryDate->text());
    if (Index != 2 && entryDate && !vSchedule.IsEmpty()) {
        // Rows and lines match by position; taking the smaller count keeps both lookups within
        // range.
        const int lines = std::min(vSchedule.Rows(), listSchedule->count());
        for (int row = 0; row < lines; ++row) {
            // A race on the entry date itself counts. With an entry on 17 June, a race that day
            // gives 0 days and is ticked, while one on 16 June gives -1 and is not. A race without
            // a valid date is left unticked.
            const QDate raceDate = vSchedule(2, row).toDate();
            const bool ticked = raceDate.isValid() && entryDate->daysTo(raceDate) >= 0 &&
                                (Index != 1 || ToBool(vSchedule(3, row)));
            listSchedule->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    SetChanged(true);
}

// Checks the entry, saves it and shows it again. The checks run in order and the first that fails
// supplies the message and the control to go back to, with nothing saved. It is called by the OK
// button and by ConfirmSave, so the boat selected in the list may already be the next one.
void frmEntryDetail::cmdOK_Click()
{
    QString sMsg;
    QWidget* focus = nullptr;
    if (SelEntry->currentIndex() < 0) {
        sMsg = QStringLiteral("E-No boat is selected");
    } else if (SelEntrant->currentIndex() < 0) {
        sMsg = QStringLiteral("E-Please specify the entrant name");
        focus = SelEntrant;
    } else if (!IsDate(tEntryDate->text())) {
        sMsg = QStringLiteral("E-Please specify a valid entry date");
        focus = tEntryDate;
    } else if (SelClass->currentIndex() < 0) {
        sMsg = QStringLiteral("E-Please specify the class");
        focus = SelClass;
    } else if (m_enterGroup->checkedId() < 0) {
        sMsg = QStringLiteral("E-Please specify whether the boat is entered in the series");
        focus = rEnter[2];
    }
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        if (focus != nullptr)
            focus->setFocus();
        return;
    }

    // One slot per line, the race's Id when it is ticked, and one empty slot more.
    QVariantList vRaces(listSchedule->count() + 1);
    // With three races listed and the first and third ticked, the slots hold Id, empty, Id, empty.
    for (int row = 0; row < listSchedule->count(); ++row)
        if (listSchedule->item(row)->checkState() == Qt::Checked)
            vRaces[row] = listSchedule->item(row)->data(Qt::UserRole);
    // The boat is taken from iBoat, not from the list selection. When ConfirmSave calls this
    // during a change of boat, the list already names the new boat but the fields belong to the
    // old one.
    sMsg = gResults.PutEntryDetails(iBoat, iSeries, SelEntrant->currentData().toInt(),
                                    SelClass->currentData().toInt(), tEntryDate->text(),
                                    m_enterGroup->checkedId(), tDisplay->text(), vRaces);
    if (sMsg.isEmpty()) {
        lInfo->setText(QStringLiteral("Entry details saved"));
        // Read back for the handicap of each race entered.
        int iEnteredBy = 0;
        int iClass = 0;
        QString tDate;
        int iSeriesEntry = 0;
        QString ListAs;
        RecordTable vSaved;
        sMsg = gResults.GetEntryDetails(iBoat, iSeries, iEnteredBy, iClass, tDate, iSeriesEntry,
                                        ListAs, vSaved);
        if (sMsg.isEmpty())
            sMsg = ShowRaces(vSaved);
        SelEntry->setFocus();
        // Cleared only after a successful save; when the save fails, the edits still count as
        // unsaved and OK stays enabled for another try.
        SetChanged(false);
    }
    ShowMessage(sMsg);
}

void frmEntryDetail::cmdRemove_Click()
{
    if (SelEntry->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No boat is selected"));
        return;
    }
    int Id = SelEntry->currentData().toInt();
    bool Found = false;
    // Found reports whether the boat has results in this series and decides which question is
    // asked before the entry is removed.
    QString sMsg = gResults.CheckResults(iSeries, Id, Found);
    if (sMsg.isEmpty()) {
        if (Id == 0 && !Found) {
            sMsg = QStringLiteral("I-No entry was found for this boat");
        } else if (m_ui.AskYesNo(kTitle, Found ? QStringLiteral("There are results for this "
                                                                "entry. Do you still want to "
                                                                "remove it?")
                                               : QStringLiteral("Remove this entry?"))) {
            sMsg = gResults.RemoveEntrant(Id);
            if (sMsg.isEmpty()) {
                // The entry on show is gone: relisting must not save its edits back.
                SetChanged(false);
                sMsg = ShowEntries(0);
            }
        }
    }
    ShowMessage(sMsg);
}

void frmEntryDetail::cmdAdd_Click()
{
    // SelectedId is set before the boat window is opened with this dialog as its argument: -1 here
    // for a new boat, the selected boat's Id in cmdEdit_Click.
    SelectedId = -1;
    m_navigator.ShowBoatDetail(*this);
}

void frmEntryDetail::cmdEdit_Click()
{
    if (SelEntry->currentIndex() < 0) {
        ShowMessage(QStringLiteral("E-No boat is selected"));
        return;
    }
    SelectedId = SelEntry->currentData().toInt();
    m_navigator.ShowBoatDetail(*this);
}

void frmEntryDetail::cmdCancel_Click()
{
    // Pending edits are offered for saving while the controls still hold them; the dialog then
    // closes after either answer.
    ConfirmSave();
    CloseForm();
}
