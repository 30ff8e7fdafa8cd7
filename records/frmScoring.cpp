/*
 * Edits two kinds of record in one window, scoring systems and discard rules, and writes both with
 * a single save. Each half has an editable list whose entries carry the record Id as item data; a
 * change of its index runs a handler that reads the detail and spreads it over the boxes.
 * ScoringId and DiscardsId remember which records the next save is for. The handlers must be
 * connected before Form_Load, because filling a list relies on the index signal to show its first
 * entry. Calls to clResults answer with a message text, and an empty one means success.
 */
#include "frmScoring.h"

#include <QFrame>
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
constexpr int kBoxLength = 5;
// Splits tValue: indexes below 7 hold places, so place p sits in tValue[p - 1]; the status groups
// start at index 7.
constexpr int kPlaces = 7;

// The status groups as shown: the status whose row is shown, its points box, minimum box.
struct StatusGroup
{
    // Compared with the status column of the detail rows in SelScoring_Click.
    int status;
    // Index into tValue, as is the minimum below; the minimum is the points index plus 3.
    int points;
    int minimum;
};
// The order must match the groupCaptions and bases arrays in layoutControls and the bases array in
// SelScoring_Click, because all are indexed by the same g. Entry 1, for example, is status 1 with
// points in tValue[8] and minimum in tValue[11], which goes with the caption BFD/DNE/DSQ and with
// SelBaseDSQ.
constexpr std::array<StatusGroup, 3> kGroups{{{4, 7, 10}, {1, 8, 11}, {2, 9, 12}}};

QLineEdit* NewCentredBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    // The temporary byte array made by toLatin1 lives until the end of this statement, so the
    // pointer is valid for the duration of the call.
    QLineEdit* box = NewTextBox(parent, name.toLatin1().constData(), kBoxLength, toolTip);
    box->setAlignment(Qt::AlignCenter);
    // The cap follows the box's own font: the width of five zeros, the same count as kBoxLength,
    // doubled. With digits 7 pixels wide that gives 5 * 7 * 2 = 70 pixels. A new kBoxLength needs
    // a matching sample text here.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    return box;
}
} // namespace

// The order of the steps matters: layout, connections and tab order use the pointers that
// createControls sets, and Form_Load comes last so that its index changes reach the connected
// handlers.
frmScoring::frmScoring(clResults& results, UiServices& ui, QWidget& opener)
    : FormDialog(&opener), gResults(results), m_ui(ui)
{
    createControls();
    layoutControls();
    connectHandlers();
    // The chain crosses each status row from points to base to minimum, such as tValue[7],
    // SelBase, tValue[10], although those boxes are far apart in the array. It also alternates
    // between tRun and tDiscards, so that a rule is typed row by row.
    ChainTabOrder({SelScoring,    cmdAddScoring, tValue[0],    tValue[1],    tValue[2],
                   tValue[3],     tValue[4],     tValue[5],    tValue[6],    tValue[7],
                   SelBase,       tValue[10],    tValue[8],    SelBaseDSQ,   tValue[11],
                   tValue[9],     SelbaseDNC,    tValue[12],   cmdRemove,    SelDiscards,
                   cmdAddDiscard, tRun[0],       tDiscards[0], tRun[1],      tDiscards[1],
                   tRun[2],       tDiscards[2],  tRun[3],      tDiscards[3], tRun[4],
                   tDiscards[4],  cmdOK,         cmdCancel,    cmdRemoveDis});
    Form_Load();
}

// Every control gets this window as its parent, so Qt deletes it with the window and the member
// pointers own nothing.
void frmScoring::createControls()
{
    setObjectName(QStringLiteral("frmScoring"));
    setWindowTitle(QStringLiteral("Scoring - points and discards"));
    SelScoring = NewEditableList(this, "SelScoring", 0,
                                 "Select a scoring system to view or update the details");
    cmdAddScoring = NewButton(this, "cmdAddScoring", "Add", "Add a new scoring system");
    // One loop makes all 13 boxes; the index picks the tool tip: 0 to 6 for places, 7 to 9 for
    // status points, 10 to 12 for status minimums.
    for (int i = 0; i < 13; ++i)
        tValue[i] = NewCentredBox(this, QStringLiteral("tValue%1").arg(i),
                                  i < kPlaces ? "Number of points given to boat in this place"
                                  : i < 10    ? "Number of points given to boat with this status"
                                              : "Minimum number of points given to boat with "
                                                "this status");
    SelBase = NewDropDownList(this, "SelBase", "Add to points ");
    SelBaseDSQ = NewDropDownList(this, "SelBaseDSQ", "Add to points ");
    SelbaseDNC = NewDropDownList(this, "SelbaseDNC", "Add to points ");
    cmdRemove = NewButton(this, "cmdRemove", QString(), "Remove the selected scoring system");
    ListSeries = NewLinkLabel(this, "ListSeries", "List series using",
                              "List the series using the selected scoring system");
    SelDiscards = NewEditableList(this, "SelDiscards", 0,
                                  "Select a discard rule  to view or update the details");
    cmdAddDiscard = NewButton(this, "cmdAddDiscard", "Add", "Add a new discard rule");
    for (int i = 0; i < 5; ++i) {
        tRun[i] = NewCentredBox(this, QStringLiteral("tRun%1").arg(i),
                                "Number of races which have taken place");
        tDiscards[i] = NewCentredBox(this, QStringLiteral("tDiscards%1").arg(i),
                                     "Number of discards after this many races have taken place");
    }
    cmdRemoveDis = NewButton(this, "cmdRemoveDis", QString(), "Remove the selected discard rule");
    Label11 = NewLinkLabel(this, "Label11", "List series using",
                           "List the series using the selected discard rule");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save any changes");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
}

// Builds the rows as separate layouts without a parent; adding them to the window's layout at the
// end hands over their ownership.
void frmScoring::layoutControls()
{
    // The small remove buttons carry no caption.
    for (QPushButton* small : {cmdRemove, cmdRemoveDis})
        small->setFixedSize(18, 18);
    // System names appear as stored.
    for (QComboBox* names : {SelScoring, SelDiscards})
        names->setMinimumContentsLength(30);

    auto* scoring = new QHBoxLayout;
    scoring->addWidget(NewLabel(this, "lScoring", "Scoring system"));
    scoring->addWidget(SelScoring, 1);
    scoring->addWidget(cmdAddScoring);

    auto* grid = new QGridLayout;
    const char* headings[] = {"Place", "Points", "Status or Place", "Points"};
    // Column 2 of the grid is left free as a gap between the two halves, so headings 0 to 3 go to
    // columns 0, 1, 3 and 4.
    for (int c = 0; c < 4; ++c)
        grid->addWidget(NewLabel(this, "lHeading", headings[c]), 0,
                        c == 0   ? 0
                        : c == 1 ? 1
                                 : c + 1);
    grid->addWidget(NewLabel(this, "lHeading", "Minimum points"), 0, 6);
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(NewLabel(this, "lPlace", QString::number(i + 1)), i + 1, 0);
        grid->addWidget(tValue[i], i + 1, 1);
    }
    // Places 6 and 7 continue at the top of the right half: i = 5 goes to row 1 and i = 6 to row
    // 2. The status groups follow from row 3, so a larger kPlaces would collide with them.
    for (int i = 5; i < kPlaces; ++i) {
        grid->addWidget(NewLabel(this, "lPlace", QString::number(i + 1)), i - 4, 3);
        grid->addWidget(tValue[i], i - 4, 4);
    }
    const char* groupCaptions[] = {"DNF/DNS/OCS/RAF", "BFD/DNE/DSQ", "DNC"};
    QComboBox* bases[] = {SelBase, SelBaseDSQ, SelbaseDNC};
    for (int g = 0; g < 3; ++g) {
        const int row = 3 + g;
        grid->addWidget(NewLabel(this, "lStatus", groupCaptions[g]), row, 3);
        // Points box, plus sign and base list read as one sum and share a cell two columns wide (4
        // and 5), which leaves column 6 to the minimum.
        auto* points = new QHBoxLayout;
        points->addWidget(tValue[kGroups[g].points]);
        points->addWidget(NewLabel(this, "lPlus", "+"));
        points->addWidget(bases[g]);
        grid->addLayout(points, row, 4, 1, 2);
        grid->addWidget(tValue[kGroups[g].minimum], row, 6);
    }
    grid->setColumnMinimumWidth(2, 20);

    auto* scoringFoot = new QHBoxLayout;
    scoringFoot->addWidget(cmdRemove);
    scoringFoot->addWidget(NewLabel(this, "lRemove", "Remove this scoring system"));
    scoringFoot->addStretch();
    scoringFoot->addWidget(ListSeries);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

    auto* discards = new QHBoxLayout;
    discards->addWidget(NewLabel(this, "lDiscards", "Discard rule"));
    discards->addWidget(SelDiscards, 1);
    discards->addWidget(cmdAddDiscard);

    auto* rules = new QGridLayout;
    rules->addWidget(NewLabel(this, "lRacesRun", "Races run"), 0, 0);
    rules->addWidget(NewLabel(this, "lDiscardsHeading", "Discards"), 0, 1);
    for (int i = 0; i < 5; ++i) {
        rules->addWidget(tRun[i], i + 1, 0);
        rules->addWidget(tDiscards[i], i + 1, 1);
    }
    rules->setColumnStretch(2, 1);

    auto* discardsFoot = new QHBoxLayout;
    discardsFoot->addWidget(cmdRemoveDis);
    discardsFoot->addWidget(NewLabel(this, "lRemoveDis", "Remove this discard rule"));
    discardsFoot->addStretch();
    discardsFoot->addWidget(Label11);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewLabel(this, "lHelp", "F1 for Help"));
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* window = new QVBoxLayout(this);
    window->addLayout(scoring);
    window->addLayout(grid);
    window->addLayout(scoringFoot);
    window->addWidget(line);
    window->addLayout(discards);
    window->addLayout(rules);
    window->addLayout(discardsFoot);
    window->addLayout(buttons);
}

void frmScoring::connectHandlers()
{
    // The signal comes for changes made by code as well as by the user, which is why the two Add
    // handlers block it while they deselect.
    connect(SelScoring, &QComboBox::currentIndexChanged, this, &frmScoring::SelScoring_Click);
    connect(SelDiscards, &QComboBox::currentIndexChanged, this, &frmScoring::SelDiscards_Click);
    connect(cmdAddScoring, &QPushButton::clicked, this, &frmScoring::cmdAddScoring_Click);
    connect(cmdAddDiscard, &QPushButton::clicked, this, &frmScoring::cmdAddDiscard_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmScoring::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmScoring::cmdCancel_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmScoring::cmdRemove_Click);
    connect(cmdRemoveDis, &QPushButton::clicked, this, &frmScoring::cmdRemoveDis_Click);
    // A QLabel has no clicked signal of its own, so the two link labels are wired through
    // OnLinkClick.
    OnLinkClick(ListSeries, [this] { ListSeries_Click(); });
    OnLinkClick(Label11, [this] { Label11_Click(); });
}

// Focus is set here and not in the constructor, so that it is applied each time the window is
// shown.
void frmScoring::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    SelScoring->setFocus();
}

void frmScoring::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Scoring.chm");
}

// The discard rules are listed even when the scoring systems cannot be (none left): a user
// who cannot see the rules would name new ones after existing ones.
void frmScoring::Form_Load()
{
    ShowMessage(WindowProcedure(QStringLiteral("Scoring.Load"), [&](QString& sMsg) {
        // The bases must be listed before FillScoring, since showing a system selects one of them
        // by index. Index and item data agree (0 entrants, 1 starters): the handlers select by
        // index, while the save reads the data.
        for (QComboBox* base : {SelBase, SelBaseDSQ, SelbaseDNC}) {
            AddListItem(base, QStringLiteral("No of entrants"), 0);
            AddListItem(base, QStringLiteral("No of starters"), 1);
        }
        sMsg = FillScoring();
        if (SelScoring->currentIndex() < 0)
            SelScoring_Click(); // an empty grid with a base chosen for each group
        // Kept in its own variable so that a message from the scoring systems is not overwritten;
        // the first message wins.
        const QString sDiscardsMsg = FillDiscards();
        if (sMsg.isEmpty())
            sMsg = sDiscardsMsg;
    }));
}

// Lists the scoring systems and shows the first; the message of the read.
QString frmScoring::FillScoring()
{
    // The list is emptied before the read, so a failed or empty read leaves it with nothing
    // selected. Callers test for an index below 0 to recognise this.
    EmptyList(SelScoring);
    RecordTable vRecords;
    const QString sMsg = gResults.GetScoring(vRecords);
    if (!sMsg.isEmpty() || vRecords.IsEmpty())
        return sMsg;
    // RecordTable takes the column first and then the row: column 0 is the Id, kept as item data,
    // and column 1 the name.
    for (int r = 0; r < vRecords.Rows(); ++r)
        AddListItem(SelScoring, ToText(vRecords(1, r)), ToLong(vRecords(0, r)));
    if (SelScoring->count() > 0)
        SelScoring->setCurrentIndex(0);
    return sMsg;
}

// Works as FillScoring does, for the discard rules: nothing is selected afterwards when the read
// fails or finds no rows.
QString frmScoring::FillDiscards()
{
    EmptyList(SelDiscards);
    RecordTable vRecords;
    const QString sMsg = gResults.GetDiscards(vRecords);
    if (!sMsg.isEmpty() || vRecords.IsEmpty())
        return sMsg;
    for (int r = 0; r < vRecords.Rows(); ++r)
        AddListItem(SelDiscards, ToText(vRecords(1, r)), ToLong(vRecords(0, r)));
    if (SelDiscards->count() > 0)
        SelDiscards->setCurrentIndex(0);
    return sMsg;
}

// An emptied grid still names a base for each group, so that a save always has one.
void frmScoring::EmptyPoints()
{
    for (QLineEdit* box : tValue)
        box->clear();
    for (QComboBox* base : {SelBase, SelBaseDSQ, SelbaseDNC})
        base->setCurrentIndex(0);
}

// Each box is filled from the row of its status and place, so that a system with missing
// rows shows those boxes empty.
void frmScoring::SelScoring_Click()
{
    if (SelScoring->currentIndex() < 0) {
        EmptyPoints();
        return;
    }
    // Remembered for cmdOK_Click, which saves under this Id. Typing over the name does not change
    // the index, so the Id stays and the save becomes a rename.
    ScoringId = SelScoring->currentData().toInt();
    RecordTable vRecords;
    if (!gResults.GetScoringDetail(ScoringId, vRecords).isEmpty() || vRecords.IsEmpty())
        return;
    // Clearing comes before filling because rows only set the boxes they belong to; otherwise a
    // missing row would show the previous system's value.
    EmptyPoints();
    QComboBox* bases[] = {SelBase, SelBaseDSQ, SelbaseDNC};
    for (int r = 0; r < vRecords.Rows(); ++r) {
        const QVariant& Status = vRecords(0, r);
        const QVariant& Place = vRecords(1, r);
        const QVariant& Value = vRecords(3, r);
        if (Status.isNull())
            continue;
        const int status = ToLong(Status);
        // Rows with status 9 are the ones that count by place: place 3 fills tValue[2]. A null
        // place becomes 0 and is skipped, like one above 7, which keeps the index inside the place
        // boxes.
        if (status == 9) {
            const int place = Place.isNull() ? 0 : ToLong(Place);
            if (place >= 1 && place <= kPlaces)
                tValue[place - 1]->setText(NumberBoxText(Value));
            continue;
        }
        // A status that is in none of the groups matches nothing here, and its row is passed over.
        // For a row with status 1, value 3, base 1 and no minimum, g is 1: tValue[8] shows 3,
        // tValue[11] stays blank and SelBaseDSQ goes to index 1, the number of starters.
        for (std::size_t g = 0; g < kGroups.size(); ++g) {
            if (kGroups[g].status != status)
                continue;
            tValue[kGroups[g].points]->setText(NumberBoxText(Value));
            const QVariant& MinValue = vRecords(4, r);
            // A minimum of 0 is shown as blank, and cmdOK_Click turns a blank minimum back into 0,
            // so the value survives showing and saving.
            const bool noMinimum = MinValue.isNull() || ToDouble(MinValue) == 0;
            tValue[kGroups[g].minimum]->setText(noMinimum ? QString() : NumberBoxText(MinValue));
            const QVariant& Base = vRecords(2, r);
            // A null base counts as 0, the number of entrants; any other value than 0 selects the
            // number of starters.
            bases[g]->setCurrentIndex(Base.isNull() || ToLong(Base) == 0 ? 0 : 1);
        }
    }
}

// With no rule selected the read is skipped and the table stays empty, so the loop below clears
// all the boxes.
void frmScoring::SelDiscards_Click()
{
    RecordTable vRecords;
    if (SelDiscards->currentIndex() >= 0) {
        DiscardsId = SelDiscards->currentData().toInt();
        if (!gResults.GetDiscardDetail(DiscardsId, vRecords).isEmpty())
            return;
    }
    const int rows = vRecords.IsEmpty() ? 0 : vRecords.Rows();
    for (int i = 0; i < 5; ++i) {
        tRun[i]->setText(i < rows ? NumberBoxText(vRecords(0, i)) : QString());
        tDiscards[i]->setText(i < rows ? NumberBoxText(vRecords(1, i)) : QString());
    }
}

// Deselecting an entry that is already deselected emits nothing, so the showing step runs here.
void frmScoring::cmdAddScoring_Click()
{
    // Without the blocker, deselecting a selected entry would run SelScoring_Click once through
    // the signal and again through the direct call below. It holds until the end of the method.
    const QSignalBlocker blocker(SelScoring);
    SelScoring->setCurrentIndex(-1);
    SelScoring->clearEditText();
    SelScoring_Click();
    SelScoring->setFocus();
    // SelScoring_Click leaves ScoringId alone when nothing is selected, so it has to be reset
    // here; otherwise the save would write the new values over the system shown before.
    ScoringId = 0;
}

void frmScoring::cmdAddDiscard_Click()
{
    const QSignalBlocker blocker(SelDiscards);
    SelDiscards->setCurrentIndex(-1);
    SelDiscards->clearEditText();
    SelDiscards_Click();
    SelDiscards->setFocus();
    // Needed for the same reason as in cmdAddScoring_Click: showing an empty rule does not reset
    // the Id.
    DiscardsId = 0;
}

// Reads the list afresh from the results and not from SelScoring, so that it also finds a system
// stored since the list was filled. A failed read gives 0 too.
int frmScoring::ScoringNamed(const QString& sName)
{
    RecordTable vRecords;
    if (!gResults.GetScoring(vRecords).isEmpty() || vRecords.IsEmpty())
        return 0;
    for (int r = 0; r < vRecords.Rows(); ++r)
        if (ToText(vRecords(1, r)).compare(sName, Qt::CaseInsensitive) == 0)
            return ToLong(vRecords(0, r));
    return 0;
}

// Checks run from top to bottom and each one is skipped once sMsg is set, so the user gets the
// first problem only and offending names its box. Nothing is written until all the checks have
// passed.
void frmScoring::cmdOK_Click()
{
    // The trimmed name is written back into the editor, so the checks, the lookup and the save all
    // see the same text. The selected index is not affected.
    SelScoring->setEditText(SelScoring->currentText().trimmed());
    SelDiscards->setEditText(SelDiscards->currentText().trimmed());
    QString sMsg;
    QWidget* offending = nullptr;
    std::array<QVariant, 13> Points;
    std::array<std::array<QString, 5>, 2> Scoring;
    if (SelScoring->currentIndex() < 0 && SelScoring->currentText().isEmpty())
        sMsg = QStringLiteral("E-Please specify a name for the scoring system");
    for (int i = 0; i < 13 && sMsg.isEmpty(); ++i) {
        const QString value = tValue[i]->text().trimmed();
        // Only the minimums may be left blank, and they then count as 0. Boxes 0 to 9 have to pass
        // the numeric test even when blank.
        if (i >= 10 && value.isEmpty()) {
            Points[i] = 0;
        } else if (!IsNumeric(value)) {
            sMsg = QStringLiteral("E-Please specify a valid number of points");
            offending = tValue[i];
        } else {
            // The value is passed on as the typed text, not as a number.
            Points[i] = value;
        }
    }
    if (sMsg.isEmpty() && SelDiscards->currentIndex() < 0 && SelDiscards->currentText().isEmpty())
        sMsg = QStringLiteral("E-Please specify a name for the discard system");
    for (int i = 0; i < 5 && sMsg.isEmpty(); ++i) {
        Scoring[0][i] = tRun[i]->text();
        Scoring[1][i] = tDiscards[i]->text();
        // A line without a number of races counts as unused: its discards are not checked, and the
        // loop goes on, so a later line may still be filled.
        if (Scoring[0][i].isEmpty())
            continue;
        if (!IsNumeric(Scoring[0][i])) {
            sMsg = QStringLiteral("E-Please specify a valid number of races");
            offending = tRun[i];
        } else if (!IsNumeric(Scoring[1][i])) {
            sMsg = QStringLiteral("E-Please specify a valid number of dicards");
            offending = tDiscards[i];
        }
    }
    if (sMsg.isEmpty()) {
        const QString sScoring = SelScoring->currentText();
        // A refused discard name still saves a new scoring system; it is then the one on show,
        // or every later OK would be refused by it. A system that existed before is never taken.
        const bool bExisted = ScoringId == 0 && ScoringNamed(sScoring) != 0;
        // Both records go in one call, each with its own Id, so a new system can be saved together
        // with an existing rule and the other way round.
        sMsg =
            gResults.PutScoring(ScoringId, sScoring, DiscardsId, SelDiscards->currentText(),
                                SelBase->currentData().toInt(), SelBaseDSQ->currentData().toInt(),
                                SelbaseDNC->currentData().toInt(), Points, Scoring);
        // The second lookup shows whether the system was stored in spite of the message. If it
        // was, its Id makes the next OK update it; if not, the result is 0 and the system still
        // counts as new.
        if (!sMsg.isEmpty() && ScoringId == 0 && !bExisted)
            ScoringId = ScoringNamed(sScoring);
    }
    if (sMsg.isEmpty()) {
        CloseForm();
        return;
    }
    // It stays null when the problem is a name or comes from the save itself, and the focus is
    // then left where it is.
    if (offending != nullptr)
        offending->setFocus();
    ShowMessage(sMsg);
}

// Edits live only in the controls until cmdOK_Click, so closing is enough to drop them. A removal
// has already been carried out by then and is not undone.
void frmScoring::cmdCancel_Click()
{
    close();
}

// Each step runs only while sMsg is empty, so a failed usage check prevents both the question and
// the removal. A system in use is refused before the user is asked anything.
void frmScoring::cmdRemove_Click()
{
    QString sMsg;
    if (SelScoring->currentIndex() < 0) {
        sMsg = QStringLiteral("I-No scoring system is selected");
    } else {
        const int Id = SelScoring->currentData().toInt();
        const QString sName = SelScoring->currentText();
        RecordTable vSeries;
        sMsg = gResults.GetSeriesUsingScoring(Id, vSeries);
        if (sMsg.isEmpty() && HasRows(vSeries)) {
            ShowMessage("I-Delete is not allowed as scoring system " + sName + " is in use");
            return;
        }
        if (sMsg.isEmpty() &&
            !m_ui.AskYesNo(QStringLiteral("Sailtally"), "Remove scoring system " + sName + "?"))
            return;
        if (sMsg.isEmpty())
            sMsg = gResults.RemoveScoring(Id);
        if (sMsg.isEmpty()) {
            // The list is read again, which selects the first remaining system. The direct call
            // after it also covers the case where none is left and the grid has to be emptied.
            sMsg = FillScoring();
            SelScoring_Click();
        }
    }
    ShowMessage(sMsg);
}

// Follows the same steps as cmdRemove_Click, with the usage check and the removal for discard
// rules.
void frmScoring::cmdRemoveDis_Click()
{
    QString sMsg;
    if (SelDiscards->currentIndex() < 0) {
        sMsg = QStringLiteral("I-No discard rule is selected");
    } else {
        const int Id = SelDiscards->currentData().toInt();
        const QString sName = SelDiscards->currentText();
        RecordTable vSeries;
        sMsg = gResults.GetSeriesUsingDiscard(Id, vSeries);
        if (sMsg.isEmpty() && HasRows(vSeries)) {
            ShowMessage("I-Delete is not allowed as discard rule " + sName + " is in use");
            return;
        }
        if (sMsg.isEmpty() &&
            !m_ui.AskYesNo(QStringLiteral("Sailtally"), "Remove discard rule " + sName + "?"))
            return;
        if (sMsg.isEmpty())
            sMsg = gResults.RemoveDiscardSystem(Id);
        if (sMsg.isEmpty()) {
            sMsg = FillDiscards();
            // With no rule left the boxes would keep the removed rule's values.
            if (SelDiscards->currentIndex() < 0)
                SelDiscards_Click();
        }
    }
    ShowMessage(sMsg);
}

// Builds one heading with the count and then one line for each series, its name from column 0 and
// the year of the date in column 1 in brackets. sKind is put into the sentence as it stands, so
// callers pass it in lower case.
QString frmScoring::SeriesUsing(const RecordTable& vSeries, const QString& sKind)
{
    if (!HasRows(vSeries))
        return "This " + sKind + " is not used in any series";
    QString sText = "This " + sKind + " is used in " + QString::number(vSeries.Rows()) + " series:";
    for (int r = 0; r < vSeries.Rows(); ++r)
        sText += "\r\n" + ToText(vSeries(0, r)) + " (" +
                 FormatPicture(vSeries(1, r), QStringLiteral("yyyy")) + ")";
    return sText;
}

// A failed read is reported and ends here, so that it cannot appear as a list saying the system is
// not used.
void frmScoring::ListSeries_Click()
{
    if (SelScoring->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No scoring system is selected"));
        return;
    }
    RecordTable vSeries;
    const QString sMsg = gResults.GetSeriesUsingScoring(SelScoring->currentData().toInt(), vSeries);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    m_ui.ShowList("Scoring system: " + SelScoring->currentText(),
                  SeriesUsing(vSeries, QStringLiteral("scoring system")));
}

// The counterpart of ListSeries_Click for the discard rule; both share SeriesUsing for the text.
void frmScoring::Label11_Click()
{
    if (SelDiscards->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No discard rule is selected"));
        return;
    }
    RecordTable vSeries;
    const QString sMsg =
        gResults.GetSeriesUsingDiscard(SelDiscards->currentData().toInt(), vSeries);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    m_ui.ShowList("Discard rule: " + SelDiscards->currentText(),
                  SeriesUsing(vSeries, QStringLiteral("discard rule")));
}
