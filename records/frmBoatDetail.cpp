/*
 * Shows one boat at a time for viewing, adding, changing or deleting, with its handicaps listed
 * below. A pick in the boat list drives the window: SelBoat_Click settles unsaved edits, then
 * ShowDetails reads the boat through the results engine and fills the fields. The m-prefixed
 * copies hold the values last read or saved, and CheckChanged compares the controls with them to
 * decide which buttons work and whether to ask about saving. A save stores the fields, refreshes
 * those copies, then refills the boat list, in that order. An mId of 0 stands for a new boat not
 * yet stored.
 */
#include "frmBoatDetail.h"

#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ColumnHeadings.h"
#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "Navigator.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"

namespace {
const QString kTitle = QStringLiteral("Sailtally");
// Seven character positions, so that the boat names after the sail numbers start in the same
// column of the fixed width list.
const QString kSailNoPicture = QStringLiteral("@@@@@@@!");
// Pads the model to 36 positions so that the drafts line up behind it; 36 is also the minimum
// contents length FixedWidthList sets.
const QString kDraftModelPicture = "!" + QString(36, QLatin1Char('@'));
// 21 positions for the type, which is why the "Value" heading in layoutControls stands at column
// 21. Change both together.
const QString kHandicapTypePicture = "!" + QString(21, QLatin1Char('@'));

// The record Id of a list's selected entry; 0 when none is selected.
int SelectedData(const QComboBox* list)
{
    // 0 doubles as "none" throughout the window, so this relies on no record having the Id 0.
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

// A saved model or owner: a Null cell is none.
int SavedId(const QVariant& cell)
{
    return cell.isNull() ? 0 : ToLong(cell);
}

// Selects the entry `Id`, or nothing when no entry carries it; true when one is selected.
bool SelectOrNone(QComboBox* list, int Id)
{
    // Id 0 goes straight to the empty pick without a search. Callers use the false result to reset
    // their saved Id to 0.
    if (Id != 0 && SelectItemData(list, Id))
        return true;
    list->setCurrentIndex(-1);
    return false;
}

// Sets up a drop-down whose entries are padded into columns, and returns the same list so that the
// call can wrap its creation.
QComboBox* FixedWidthList(QComboBox* list)
{
    list->setFont(FixedWidthFont());
    // Measuring every entry for the size hint would cost more than filling the list.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(36);
    return list;
}
} // namespace

frmBoatDetail::frmBoatDetail(clResults& results, UiServices& ui, Navigator& navigator,
                             QWidget& opener)
    : FormDialog(&opener), gResults(results), m_ui(ui), m_navigator(navigator)
{
    // The order matters: the later steps use the control pointers made here, and the handlers must
    // be connected before Form_Load, because the boat picked while loading reaches the fields
    // through SelBoat_Click.
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({SelBoat, tName, tSailNo, SelModel, SelOwner, cmdOK, cmdCancel, listHandicaps,
                   cmdAddHC, cmdEditHC, cmdReviseHC, cmdAddBoat, cmdRemove, cmdAddModel,
                   cmdEditModel, cmdRemoveModel, cmdAddOwner, cSailNum, cDraft});
    Form_Load();
}

void frmBoatDetail::createControls()
{
    setObjectName(QStringLiteral("frmBoatDetail"));
    setWindowTitle(QStringLiteral("Boats"));
    SelBoat = FixedWidthList(NewDropDownList(
        this, "SelBoat",
        "Select a boat to view or update its details. To search, type the first letters of the "
        "name or digits of the sail number"));
    tName = NewTextBox(this, "tName", 30, "Boat name");
    tSailNo = NewTextBox(this, "tSailNo", 10, "Full sail number (for example GBR1234T)");
    SelModel = FixedWidthList(NewDropDownList(
        this, "SelModel", "Model of boat. To search, type the first letters of the model"));
    SelOwner = FixedWidthList(NewDropDownList(
        this, "SelOwner", "Owner of boat. To search, type the first letter of the surname."));
    listHandicaps = new QListWidget(this);
    listHandicaps->setObjectName(QStringLiteral("listHandicaps"));
    listHandicaps->setToolTip("Handicaps allocated to the boat Click on a handicap to highlight");
    listHandicaps->setFont(FixedWidthFont());
    cmdOK = NewButton(this, "cmdOK", "OK", "Save any changes to the boat details");
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    cmdAddBoat = NewButton(this, "cmdAddBoat", "Add", "Add a new boat");
    cmdRemove = NewButton(this, "cmdRemove", "Delete",
                          "Permanently remove the selected boat from the database");
    cmdAddModel = NewButton(this, "cmdAddModel", "Add", "Add a new model of boat");
    cmdEditModel =
        NewButton(this, "cmdEditModel", "Edit", "Update the details of the selected model");
    cmdRemoveModel = NewButton(this, "cmdRemoveModel", "Delete",
                               "Permanently remove the selected model from the database");
    cmdAddOwner = NewButton(this, "cmdAddOwner", "Add", "Add a new person");
    cmdAddHC = NewButton(this, "cmdAddHC", "Add", "Add a new handicap");
    cmdEditHC = NewButton(this, "cmdEditHC", "Edit",
                          "Update the details of the handicap highlighted in the list");
    cmdReviseHC = NewButton(this, "cmdReviseHC", "Revise",
                            "Create a revised value for the handicap highlighted in the list and "
                            "expire the current value");
    cSailNum = NewCheckBox(this, "cSailNum", "Show sail numbers",
                           "Tick this box to view sail numbers and list boats by sail number");
    cDraft = NewCheckBox(this, "cDraft", "Show drafts", "Tick this box to show drafts");
    ListModels = NewLinkLabel(this, "ListModels", "List boats of this type",
                              "List the boats of the same type as the selected model");
    ListSeries = NewLinkLabel(this, "ListSeries", "List series entered",
                              "List the series in which the selected boat is entered");
    lInfo = NewLabel(this, "lInfo", QString());
    lAction = NewLabel(this, "lAction", QString());
    // Carries a value and is not for the user: cmdAddHC_Click and OpenHandicap write a number here
    // just before they open the handicap window.
    lAction->setVisible(false);
    Label1 = NewLabel(this, "Label1", "F1 for Help");
}

void frmBoatDetail::layoutControls()
{
    // The layouts and captions are made without a parent. They come to belong to the window once
    // they are added, directly or nested, to the box layout created on it at the end.
    auto* fields = new QGridLayout;
    auto addRow = [fields](int row, const QString& caption, QWidget* field, QWidget* extra) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1);
        if (extra != nullptr)
            fields->addWidget(extra, row, 2);
    };
    addRow(0, "Select boat", SelBoat, nullptr);
    addRow(1, "Name", tName, nullptr);
    addRow(2, "Sail no", tSailNo, nullptr);
    auto* modelButtons = new QWidget;
    auto* modelRow = new QHBoxLayout(modelButtons);
    modelRow->setContentsMargins(0, 0, 0, 0);
    modelRow->addWidget(cmdAddModel);
    modelRow->addWidget(cmdEditModel);
    modelRow->addWidget(cmdRemoveModel);
    addRow(3, "Model", SelModel, modelButtons);
    addRow(4, "Owner", SelOwner, cmdAddOwner);

    auto* boatButtons = new QHBoxLayout;
    boatButtons->addWidget(cmdAddBoat);
    boatButtons->addWidget(cmdRemove);
    boatButtons->addStretch();
    boatButtons->addWidget(cmdOK);
    boatButtons->addWidget(cmdCancel);

    // A line: the type (21), the value (5), two blanks, the start (8), two blanks, the expiry.
    auto* headings =
        new ColumnHeadings(listHandicaps, {{new QLabel(QStringLiteral("Type")), 0},
                                           {new QLabel(QStringLiteral("Value")), 21},
                                           {new QLabel(QStringLiteral("Starts")), 28},
                                           {new QLabel(QStringLiteral("Expires")), 38}});
    auto* handicapButtons = new QHBoxLayout;
    handicapButtons->addWidget(cmdAddHC);
    handicapButtons->addWidget(cmdEditHC);
    handicapButtons->addWidget(cmdReviseHC);
    handicapButtons->addStretch();

    auto* links = new QHBoxLayout;
    links->addWidget(ListModels);
    links->addWidget(ListSeries);
    links->addStretch();
    links->addWidget(cSailNum);
    links->addWidget(cDraft);

    auto* footer = new QHBoxLayout;
    footer->addWidget(lInfo);
    footer->addStretch();
    footer->addWidget(lAction);
    footer->addWidget(Label1);

    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addLayout(boatButtons);
    window->addWidget(new QLabel(QStringLiteral("Handicaps")));
    window->addWidget(headings);
    window->addWidget(listHandicaps);
    window->addLayout(handicapButtons);
    window->addLayout(links);
    window->addLayout(footer);
}

void frmBoatDetail::connectHandlers()
{
    // currentIndexChanged also fires when code moves the selection, not just the user. ListBoats
    // and cmdAddBoat_Click count on that, while ShowDetails blocks it when it puts the old pick
    // back.
    connect(SelBoat, &QComboBox::currentIndexChanged, this, &frmBoatDetail::SelBoat_Click);
    OnLostFocus(SelBoat, [this] { SelBoat_LostFocus(); });
    // textChanged likewise fires on setText, so filling or restoring the fields runs SetButtons
    // again and again. The buttons are right only after the last field is set.
    connect(tName, &QLineEdit::textChanged, this, &frmBoatDetail::tName_Change);
    connect(tSailNo, &QLineEdit::textChanged, this, &frmBoatDetail::tSailNo_Change);
    connect(SelModel, &QComboBox::currentIndexChanged, this, &frmBoatDetail::SelModel_Click);
    connect(SelOwner, &QComboBox::currentIndexChanged, this, &frmBoatDetail::SelOwner_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBoatDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBoatDetail::cmdCancel_Click);
    connect(cmdAddBoat, &QPushButton::clicked, this, &frmBoatDetail::cmdAddBoat_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmBoatDetail::cmdRemove_Click);
    connect(cmdAddModel, &QPushButton::clicked, this, &frmBoatDetail::cmdAddModel_Click);
    connect(cmdEditModel, &QPushButton::clicked, this, &frmBoatDetail::cmdEditModel_Click);
    connect(cmdRemoveModel, &QPushButton::clicked, this, &frmBoatDetail::cmdRemoveModel_Click);
    connect(cmdAddOwner, &QPushButton::clicked, this, &frmBoatDetail::cmdAddOwner_Click);
    connect(cmdAddHC, &QPushButton::clicked, this, &frmBoatDetail::cmdAddHC_Click);
    connect(cmdEditHC, &QPushButton::clicked, this, &frmBoatDetail::cmdEditHC_Click);
    connect(cmdReviseHC, &QPushButton::clicked, this, &frmBoatDetail::cmdReviseHC_Click);
    connect(cSailNum, &QCheckBox::toggled, this, &frmBoatDetail::cSailNum_Click);
    connect(cDraft, &QCheckBox::toggled, this, &frmBoatDetail::cDraft_Click);
    OnLinkClick(ListModels, [this] { ListModels_Click(); });
    OnLinkClick(ListSeries, [this] { ListSeries_Click(); });
}

void frmBoatDetail::Form_Load()
{
    ShowMessage(WindowProcedure(QStringLiteral("BoatDetail.Load"), [&](QString& sMsg) {
        // Matches the text boxes, still empty at this point, so that the first pick finds no
        // change and asks nothing.
        mName.clear();
        mSailNo.clear();
        // Models and people come before boats: ListBoats picks a boat, and ShowDetails then looks
        // up its model and owner in these two lists. With the lists still empty, both would be
        // taken as none.
        sMsg = ShowModels(-1);
        if (sMsg.isEmpty())
            sMsg = ShowPeople(-1);
        if (sMsg.isEmpty())
            sMsg = ListBoats(SelectedId);
        // Opened by the entries window to add a boat.
        if (sMsg.isEmpty() && SelectedId == -1 &&
            m_navigator.IsOpen(QStringLiteral("frmEntryDetail")))
            cmdAddBoat_Click();
    }));
    // Needed for the case where no boat was picked, since then ShowDetails has not set the
    // buttons.
    SetButtons();
}

void frmBoatDetail::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "Boats.chm");
}

void frmBoatDetail::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // The boat list is disabled when the window was opened to add a boat, and a disabled control
    // cannot take the focus, so typing starts in the name.
    if (SelBoat->isEnabled())
        SelBoat->setFocus();
    else
        tName->setFocus();
}

bool frmBoatDetail::QueryClose()
{
    ConfirmSave();
    return true;
}

// Refills the boat list and selects `Id`, or the first boat by name when `Id` is 0 or negative.
// The details are not read here: the changed selection brings them in through SelBoat_Click.
QString frmBoatDetail::ListBoats(int Id)
{
    return WindowProcedure(QStringLiteral("BoatDetail.ListBoats"), [&](QString& sMsg) {
        EmptyList(SelBoat); // also when the read fails or finds no boat
        RecordTable vBoats;
        sMsg = gResults.GetBoats(vBoats);
        if (!sMsg.isEmpty() || !HasRows(vBoats))
            return;
        // Putting the sail number in front changes the sort order as well as the look, because the
        // entries are sorted by their text.
        const bool bSailNo = cSailNum->isChecked();
        std::vector<ListEntry> entries;
        entries.reserve(vBoats.Rows());
        for (int row = 0; row < vBoats.Rows(); ++row) {
            const QString sName = ToText(vBoats(1, row));
            entries.push_back(
                {bSailNo ? FormatPicture(vBoats(4, row), kSailNoPicture) + sName : sName,
                 ToLong(vBoats(0, row))});
        }
        FillSortedList(SelBoat, std::move(entries));
        // The first boat by name, which is not the top entry while sail numbers are shown.
        const int iBoat = Id > 0 ? Id : ToLong(vBoats(0, 0));
        SelectItemData(SelBoat, iBoat);
    });
}

void frmBoatDetail::SelBoat_Click()
{
    lInfo->clear();
    // mId still holds the boat before, although the list already shows the new pick. So a save
    // made here goes to the boat that was edited; setting mId first would write those edits over
    // the new one.
    ConfirmSave();
    // Read again: a save made by the question has refilled the list with the saved boat on show.
    mId = SelectedData(SelBoat);
    ShowDetails();
}

void frmBoatDetail::SelBoat_LostFocus()
{
    lInfo->clear();
}

// Reads the picked boat into the controls, or blanks them for a new one. A failed read puts
// everything back: with boat 7 on show and a failed read of boat 9, mId and the list return to 7,
// boat 7's handicaps are listed again, and the fields, never touched, still match.
void frmBoatDetail::ShowDetails()
{
    QString sMsg;
    EmptyList(listHandicaps);
    vHandicaps = RecordTable();
    // The selection wins over mId. With nothing selected mId stands as the caller left it, which
    // is how the 0 of a new boat gets through.
    if (SelBoat->currentIndex() >= 0)
        mId = SelBoat->currentData().toInt();
    QString sName;
    QString sSailNo;
    bool bRead = true; // the boat's details were read, or a new boat needs none
    if (mId != 0) {
        RecordTable vBoat;
        sMsg = gResults.GetBoatDetails(mId, vBoat);
        bRead = sMsg.isEmpty();
        if (bRead) {
            // The saved values first, so that filling the controls never counts as a change.
            sName = ToText(vBoat(0, 0));
            sSailNo = ToText(vBoat(2, 0));
            mName = sName;
            mSailNo = sSailNo;
            mModel = SavedId(vBoat(1, 0));
            mOwner = SavedId(vBoat(3, 0));
            // A saved Id without an entry in the list becomes 0, so that the saved value agrees
            // with the empty pick. SaveDetails then refuses the boat until a model is picked.
            if (!SelectOrNone(SelModel, mModel))
                mModel = 0;
            if (!SelectOrNone(SelOwner, mOwner))
                mOwner = 0;
            // A failed handicap read still shows the boat's own name and sail number: the
            // saved values are already this boat's.
            sMsg = ShowHandicaps();
        } else {
            // The fields still show the boat before: the pick must not point elsewhere, or a
            // save would write that boat's details over this one.
            mId = m_shownId;
            {
                // Without the blocker, moving the selection back would run SelBoat_Click and start
                // another read from inside this one.
                const QSignalBlocker blocker(SelBoat);
                // findData gives -1 when the list has no such entry, as for the 0 of a new boat,
                // and that leaves nothing selected.
                SelBoat->setCurrentIndex(SelBoat->findData(m_shownId));
            }
            // The message of this second read is dropped, so that the user sees why the picked
            // boat could not be read.
            ShowHandicaps();
        }
    } else {
        mName.clear();
        mSailNo.clear();
        mModel = 0;
        mOwner = 0;
        SelModel->setCurrentIndex(-1);
        SelOwner->setCurrentIndex(-1);
    }
    if (bRead) {
        // Moves only after a good read, so it always names the boat whose values are in the fields
        // and can serve as the way back from a failed one.
        m_shownId = mId;
        tName->setText(sName);
        tSailNo->setText(sSailNo);
    }
    // While the fields were being filled, some held the new boat and others the old, so the change
    // handlers may have found a difference. This call settles the buttons on the complete set.
    SetButtons();
    ShowMessage(sMsg);
}

// Lists the handicaps of the boat selected in SelBoat, not of mId, so the selection has to be
// right before the call.
QString frmBoatDetail::ShowHandicaps()
{
    EmptyList(listHandicaps);
    vHandicaps = RecordTable();
    const QString sMsg = gResults.GetHandicaps(SelectedData(SelBoat), vHandicaps);
    if (!sMsg.isEmpty() || vHandicaps.IsEmpty())
        return sMsg;
    for (int row = 0; row < vHandicaps.Rows(); ++row) {
        QString sLine = FormatPicture(ToText(vHandicaps(1, row)) + " ", kHandicapTypePicture) +
                        FormatPicture(vHandicaps(2, row), "0.000") + "  " +
                        FormatListDate(vHandicaps(3, row)) + "  ";
        // A Null expiry leaves the last column blank.
        if (!vHandicaps(4, row).isNull())
            sLine += FormatListDate(vHandicaps(4, row));
        // One line for each row, in the same order: OpenHandicap uses the line's position as the
        // row in vHandicaps. Sorting the list or leaving out a row would open the wrong handicap.
        listHandicaps->addItem(sLine);
    }
    return sMsg;
}

// Refills the model list and selects `Id`. The result is empty even when the read gives a message,
// so Form_Load goes on to the people and the boats.
QString frmBoatDetail::ShowModels(int Id)
{
    RecordTable vModels;
    if (!gResults.GetModels(vModels).isEmpty())
        return {}; // no model at all, or the list kept as it was
    const bool bDraft = cDraft->isChecked();
    std::vector<ListEntry> entries;
    for (int row = 0; row < vModels.Rows(); ++row) {
        const QString sModel = ToText(vModels(1, row));
        const QVariant& draft = vModels(2, row);
        // A draft that is missing, not a number or zero is left off, and the model then shows by
        // its name alone.
        const bool bShowDraft = bDraft && IsNumeric(draft) && ToDouble(draft) != 0;
        entries.push_back({bShowDraft ? FormatPicture(sModel, kDraftModelPicture) +
                                            EditNumberText(ToDouble(draft)) + "m"
                                      : sModel,
                           ToLong(vModels(0, row))});
    }
    FillSortedList(SelModel, std::move(entries));
    SelectItemData(SelModel, Id);
    return {};
}

// Works as ShowModels does, also in dropping the engine's message, but has no extra column.
QString frmBoatDetail::ShowPeople(int Id)
{
    RecordTable vPeople;
    if (!gResults.GetPeople(vPeople).isEmpty())
        return {};
    std::vector<ListEntry> entries;
    if (!vPeople.IsEmpty())
        for (int row = 0; row < vPeople.Rows(); ++row)
            entries.push_back({ToText(vPeople(1, row)), ToLong(vPeople(0, row))});
    FillSortedList(SelOwner, std::move(entries));
    SelectItemData(SelOwner, Id);
    return {};
}

void frmBoatDetail::tName_Change()
{
    SetButtons();
}

void frmBoatDetail::tSailNo_Change()
{
    SetButtons();
}

void frmBoatDetail::SelModel_Click()
{
    SetButtons();
}

void frmBoatDetail::SelOwner_Click()
{
    SetButtons();
}

void frmBoatDetail::CheckChanged()
{
    // An empty model or owner pick does not count as a change. With model 12 saved, picking 15 is
    // a change and having none picked is not; for a new boat the saved Id is 0, so picking any
    // model counts.
    bChanged = tSailNo->text() != mSailNo || tName->text() != mName ||
               (SelOwner->currentIndex() >= 0 && SelectedData(SelOwner) != mOwner) ||
               (SelModel->currentIndex() >= 0 && SelectedData(SelModel) != mModel);
}

void frmBoatDetail::SetButtons()
{
    CheckChanged();
    // OK works only with unsaved changes, while adding a boat and the handicap buttons work only
    // without them. The handicap window is therefore never opened from here over half-edited
    // details.
    cmdOK->setEnabled(bChanged);
    cmdAddBoat->setEnabled(!bChanged);
    cmdAddHC->setEnabled(!bChanged);
    cmdEditHC->setEnabled(!bChanged);
    cmdReviseHC->setEnabled(!bChanged);
}

// Puts the last read or saved values back. For a new boat these are empty texts and 0, so the form
// goes blank.
void frmBoatDetail::RestoreSaved()
{
    tName->setText(mName);
    tSailNo->setText(mSailNo);
    SelectOrNone(SelModel, mModel);
    SelectOrNone(SelOwner, mOwner);
}

// Makes the controls the new reference, after which CheckChanged finds no difference. An empty
// pick leaves the saved Id alone, in keeping with CheckChanged, which ignores it too.
void frmBoatDetail::TakeControlsAsSaved()
{
    mName = tName->text();
    mSailNo = tSailNo->text();
    if (SelModel->currentIndex() >= 0)
        mModel = SelectedData(SelModel);
    if (SelOwner->currentIndex() >= 0)
        mOwner = SelectedData(SelOwner);
}

// Offers to save unsaved edits. The result is empty when there was nothing to save, when the save
// went through and when the edits were given up; a text means the save was refused or failed and
// the edits are still in the fields.
QString frmBoatDetail::ConfirmSave()
{
    CheckChanged();
    if (!bChanged)
        return {};
    if (m_ui.AskYesNo(kTitle, QStringLiteral("Do you want to save the changes?"))) {
        const QString sMsg = SaveDetails();
        SetButtons();
        return sMsg;
    }
    RestoreSaved();
    SetButtons();
    return {};
}

QString frmBoatDetail::SaveDetails()
{
    QString sMsg;
    // The trimmed text goes back into the boxes before the checks, so a name of blanks only counts
    // as missing, and what is stored is also what is compared later.
    tName->setText(tName->text().trimmed());
    tSailNo->setText(tSailNo->text().trimmed());
    // The checks stop at the first gap, so the user gets one message and the focus is in the field
    // it speaks of.
    if (tName->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the boat name");
        tName->setFocus();
    } else if (tSailNo->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the sail number");
        tSailNo->setFocus();
    } else if (SelModel->currentIndex() < 0) {
        sMsg = QStringLiteral("E-Please specify the model of boat");
        SelModel->setFocus();
    } else if (SelOwner->currentIndex() < 0) {
        sMsg = QStringLiteral("E-Please specify the owner");
        SelOwner->setFocus();
    }
    bool bNo = false;
    // The sail number is looked up only for a new boat; an existing boat would find itself and
    // raise the question at each save.
    if (sMsg.isEmpty() && mId == 0) {
        RecordTable vFound;
        sMsg = gResults.FindBoat(tSailNo->text(), vFound);
        const QVariant& found = vFound(0, 0);
        if (sMsg.isEmpty() && !found.isNull() && ToLong(found) > 0)
            bNo = !m_ui.AskYesNo(kTitle, QStringLiteral("A boat with this sail number already "
                                                        "exists. Continue to save the details?"));
    }
    if (sMsg.isEmpty() && !bNo) {
        sMsg = gResults.PutBoatDetails(mId, tName->text(), tSailNo->text(), SelectedData(SelModel),
                                       SelectedData(SelOwner));
        if (sMsg.isEmpty()) {
            // Must come before ListBoats: selecting the boat there runs SelBoat_Click, which would
            // otherwise ask whether to save the values just stored.
            TakeControlsAsSaved();
            if (m_navigator.IsOpen(QStringLiteral("frmEntryDetail")))
                m_navigator.ShowNewBoat(mId);
            // The list was disabled if this was a new boat. It is enabled before setFocus below,
            // which has no effect on a disabled control.
            SelBoat->setEnabled(true);
            sMsg = ListBoats(mId);
            SelBoat->setFocus();
            // Set last, because the pick made by ListBoats clears lInfo. The text then stays until
            // the list loses the focus or another boat is picked.
            lInfo->setText(QStringLiteral("Boat details saved"));
        }
    }
    // The user chose not to add a second boat with this sail number. sMsg is still empty, so
    // ConfirmSave reports this as settled and Cancel goes on to close the window.
    if (bNo) {
        RestoreSaved();
        lInfo->setText(QStringLiteral("Details not saved"));
    }
    ShowMessage(sMsg);
    return sMsg;
}

void frmBoatDetail::cmdOK_Click()
{
    SaveDetails();
    SetButtons();
}

void frmBoatDetail::cmdCancel_Click()
{
    // A text from ConfirmSave means the edits could not be saved, so the window stays open for the
    // user to correct them.
    if (ConfirmSave().isEmpty())
        CloseForm();
}

// Starts a new, empty boat. With nothing selected, setting the index to -1 would change nothing
// and raise no signal, so SelBoat_Click is then called directly.
void frmBoatDetail::cmdAddBoat_Click()
{
    // Removing the selection loads an empty new boat through the pick.
    if (SelBoat->currentIndex() < 0)
        SelBoat_Click();
    else
        SelBoat->setCurrentIndex(-1);
    // Locks the list while the new boat is typed; a save or a refill by cSailNum_Click opens it
    // again.
    SelBoat->setEnabled(false);
    // 0 is what makes SaveDetails check for a sail number already in use and hand the boat over as
    // a new one.
    mId = 0;
    // Emptying the fields disables Add for a moment, which would pass the focus on to Delete.
    tName->setFocus();
}

void frmBoatDetail::cmdRemove_Click()
{
    if (SelBoat->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No boat is selected"));
        return;
    }
    // The Id and the text are taken now because removing the entry moves the selection. While sail
    // numbers are shown, the text in the messages includes the number.
    const int iBoat = SelectedData(SelBoat);
    const QString sBoat = SelBoat->currentText();
    RecordTable vSeries;
    QString sMsg = gResults.GetSeriesForBoat(iBoat, vSeries);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // A boat entered in a series is refused before the question is put, so the user is not asked
    // to confirm a delete that will not happen.
    if (HasRows(vSeries)) {
        ShowMessage("I-Delete is not allowed as " + sBoat + " is entered in " +
                    QString::number(vSeries.Rows()) + " series.");
        return;
    }
    if (!m_ui.AskYesNo(kTitle, "Permanently delete boat " + sBoat + "?"))
        return;
    sMsg = gResults.RemoveBoat(iBoat);
    if (sMsg.isEmpty()) {
        // Edits of the deleted boat are gone with it: the neighbour's pick asks nothing.
        TakeControlsAsSaved();
        SelBoat->removeItem(SelBoat->currentIndex());
    }
    ShowMessage(sMsg);
}

void frmBoatDetail::cmdAddModel_Click()
{
    // -1 asks for a new record where cmdEditModel_Click passes the Id of an existing one;
    // cmdAddOwner_Click uses the same value.
    SelectedId = -1;
    m_navigator.ShowBoatModel(*this);
}

void frmBoatDetail::cmdEditModel_Click()
{
    if (SelModel->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No model is selected"));
        return;
    }
    SelectedId = SelectedData(SelModel);
    m_navigator.ShowBoatModel(*this);
}

void frmBoatDetail::cmdRemoveModel_Click()
{
    if (SelModel->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No model is selected"));
        return;
    }
    const int iModel = SelectedData(SelModel);
    const QString sModel = SelModel->currentText();
    RecordTable vBoats;
    QString sMsg = gResults.GetBoatsOfModel(iModel, vBoats);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // A model still used by a boat cannot go, so no stored boat is left pointing at a removed
    // model.
    if (HasRows(vBoats)) {
        ShowMessage("I-Delete is not allowed as " + QString::number(vBoats.Rows()) + " " + sModel +
                    " boats exist.");
        return;
    }
    if (!m_ui.AskYesNo(kTitle, "Permanently delete model " + sModel + "?"))
        return;
    sMsg = gResults.RemoveModel(iModel);
    if (sMsg.isEmpty())
        SelModel->removeItem(SelModel->currentIndex()); // the neighbour is picked as the model
    ShowMessage(sMsg);
}

void frmBoatDetail::cmdAddOwner_Click()
{
    SelectedId = -1;
    m_navigator.ShowPeopleDetail(*this);
}

void frmBoatDetail::cmdAddHC_Click()
{
    // Still needed although SetButtons guards the button: a new boat with nothing typed counts as
    // unchanged, so Add is enabled with no boat to attach a handicap to.
    if (SelBoat->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No boat selected"));
        return;
    }
    lAction->setText(QStringLiteral("0"));
    m_navigator.ShowHandicapDetail(*this);
}

void frmBoatDetail::cmdEditHC_Click()
{
    OpenHandicap(false);
}

void frmBoatDetail::cmdReviseHC_Click()
{
    OpenHandicap(true);
}

void frmBoatDetail::OpenHandicap(bool bRevise)
{
    if (SelBoat->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No boat selected"));
        return;
    }
    const QListWidgetItem* line = SelectedLine(listHandicaps);
    if (line == nullptr) {
        ShowMessage(QStringLiteral("I-No handicap selected"));
        return;
    }
    const int iHandicap = ToLong(vHandicaps(0, listHandicaps->row(line)));
    // The sign tells the two actions apart: handicap 57 goes out as "57" to edit and "-57" to
    // revise, while cmdAddHC_Click sends "0" for a new one.
    lAction->setText(QString::number(bRevise ? -iHandicap : iHandicap));
    m_navigator.ShowHandicapDetail(*this);
}

void frmBoatDetail::cSailNum_Click()
{
    // Passing mId keeps the same boat selected in the newly sorted list. For a new boat mId is 0,
    // so ListBoats falls back to the first one by name.
    ShowMessage(ListBoats(mId));
    // A new boat being added gives way to the first boat, which is a saved boat on show.
    if (SelBoat->currentIndex() >= 0)
        SelBoat->setEnabled(true);
}

void frmBoatDetail::cDraft_Click()
{
    // The selected Id is read before ShowModels refills the list, so the same model is selected
    // again with or without its draft.
    ShowModels(SelModel->currentIndex() < 0 ? -1 : SelectedData(SelModel));
}

void frmBoatDetail::ListModels_Click()
{
    if (SelModel->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No model of boat is selected"));
        return;
    }
    // This goes by the model in the list, which may be one just picked and not yet saved for the
    // boat on show.
    RecordTable vBoats;
    const QString sMsg = gResults.GetBoatsOfModel(SelectedData(SelModel), vBoats);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    QStringList lines;
    if (!vBoats.IsEmpty())
        for (int row = 0; row < vBoats.Rows(); ++row)
            lines << ToText(vBoats(0, row)) + " " + ToText(vBoats(1, row));
    m_ui.ShowList("Boats of type " + SelModel->currentText(),
                  lines.isEmpty() ? QStringLiteral("No boats found") : lines.join("\r\n"));
}

void frmBoatDetail::ListSeries_Click()
{
    if (SelBoat->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No boat is selected"));
        return;
    }
    RecordTable vSeries;
    const QString sMsg = gResults.GetSeriesForBoat(SelectedData(SelBoat), vSeries);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    QStringList lines;
    // Each line is the series title from column 1, followed by the year taken from column 0 in
    // brackets, which tells apart series that carry the same title in different years.
    if (!vSeries.IsEmpty())
        for (int row = 0; row < vSeries.Rows(); ++row)
            lines << ToText(vSeries(1, row)) + " (" + FormatPicture(vSeries(0, row), "yyyy") + ")";
    m_ui.ShowList("Series entered by " + SelBoat->currentText(),
                  lines.isEmpty() ? QStringLiteral("No entries found") : lines.join("\r\n"));
}
