/*
 * Shows one person's details, picked from a list, and saves, adds or deletes that person. A change
 * of selection runs SelPerson_Click, which first offers to save pending edits and then has
 * ShowDetails fill the fields. Three values tie the methods together: mId is the person a save
 * writes to, with 0 for a new one, m_shownId the person the fields show, and bChanged whether
 * there are edits to save. Saving goes through SaveDetails, called by OK directly and by
 * ConfirmSave after a question. With the boats window on show a successful save hands the person
 * over to it and closes this window; otherwise the list is refilled.
 */
#include "frmPeopleDetail.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Common.h"
#include "Controls.h"
#include "Formats.h"
#include "Navigator.h"
#include "UiServices.h"
#include "WindowProcedure.h"
#include "clResults.h"
#include "frmBoatDetail.h"

namespace {
const QString kTitle = QStringLiteral("Sailtally");
// The name under which SaveDetails asks the navigator for the boats window.
const QString kBoatsWindow = QStringLiteral("frmBoatDetail");
} // namespace

frmPeopleDetail::frmPeopleDetail(clResults& results, UiServices& ui, Navigator& navigator,
                                 QWidget& opener)
    : FormDialog(&opener), gResults(results), m_ui(ui), m_navigator(navigator)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({SelPerson, tForename, tSurname, tTitle, tAddr1, tAddr2, tCity, tPostcode,
                   tCountry, cMember, tEmail, tDay, tEvening, tMobile, tFax, cmdOK, cmdCancel,
                   cmdAdd, cmdRemove});
    // Loading comes last because it relies on the connected handlers: selecting the first person
    // fills the fields through SelPerson_Click. Form_Load also reads SelectedId, so a caller
    // wanting a new person must have set it before constructing the window.
    Form_Load();
}

void frmPeopleDetail::createControls()
{
    setObjectName(QStringLiteral("frmPeopleDetail"));
    setWindowTitle(QStringLiteral("People"));
    SelPerson = NewDropDownList(this, "SelPerson",
                                "Select a person to view or update their details. To search, "
                                "type the first letters of the surname");
    // Measuring every entry for the size hint would cost more than filling the list.
    SelPerson->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    SelPerson->setMinimumContentsLength(30);
    cmdAdd = NewButton(this, "cmdAdd", "Add", "Add a new person");
    cmdRemove = NewButton(this, "cmdRemove", "Delete",
                          "Permanently remove the selected person from the database");
    tForename = NewTextBox(this, "tForename", 25, "Forename");
    tSurname = NewTextBox(this, "tSurname", 25, "Surname");
    tTitle = NewTextBox(this, "tTitle", 10, "Mr Mrs etc");
    tAddr1 = NewTextBox(this, "tAddr1", 30, "Mailing address line 1");
    tAddr2 = NewTextBox(this, "tAddr2", 30, "Mailing address line 2");
    tCity = NewTextBox(this, "tCity", 30, "City");
    tPostcode = NewTextBox(this, "tPostcode", 8, "Postcode");
    tCountry = NewTextBox(this, "tCountry", 20, "Country");
    cMember = NewCheckBox(this, "cMember", "Member", "Tick if Club member");
    tEmail = NewTextBox(this, "tEmail", 50, "Email address");
    tDay = NewTextBox(this, "tDay", 25, "Daytime phone number");
    tEvening = NewTextBox(this, "tEvening", 25, "Evening phone number");
    tMobile = NewTextBox(this, "tMobile", 25, "Mobile phone number");
    tFax = NewTextBox(this, "tFax", 25, "Fax number");
    ListSeries = NewLinkLabel(this, "ListSeries", "List Series entered",
                              "List the series the selected person has entered");
    ListBoats = NewLinkLabel(this, "ListBoats", "List boats owned",
                             "List the boats owned by the selected person");
    cmdOK = NewButton(this, "cmdOK", "OK", "Save any changes");
    // Nothing has been edited yet; from here on SetChanged switches the button.
    cmdOK->setEnabled(false);
    cmdCancel = NewButton(this, "cmdCancel", "Cancel", "Close the form without saving any changes");
    lInfo = NewLabel(this, "lInfo", QString());
    Label1 = NewLabel(this, "Label1", "F1 for Help");
}

void frmPeopleDetail::layoutControls()
{
    auto* fields = new QGridLayout;
    int row = 0;
    // Adds one row of caption, field and optional extra widget, then moves the row counter on. An
    // empty caption adds no label, which is how the second address line sits under the first.
    // Labels made without a parent get this window as parent when the grid joins its layout.
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        if (!caption.isEmpty()) {
            auto* label = new QLabel(caption);
            label->setBuddy(field);
            fields->addWidget(label, row, 0);
        }
        fields->addWidget(field, row, 1);
        if (extra != nullptr)
            fields->addWidget(extra, row, 2);
        ++row;
    };
    // The grid cell takes a single widget, so both buttons share a container. Its margins are set
    // to zero, as the default ones would make this row taller than the others.
    auto* personButtons = new QWidget;
    auto* personRow = new QHBoxLayout(personButtons);
    personRow->setContentsMargins(0, 0, 0, 0);
    personRow->addWidget(cmdAdd);
    personRow->addWidget(cmdRemove);
    addRow(QStringLiteral("Select person"), SelPerson, personButtons);
    addRow(QStringLiteral("Forename"), tForename);
    addRow(QStringLiteral("Surname"), tSurname);
    addRow(QStringLiteral("Title"), tTitle);
    addRow(QStringLiteral("Address"), tAddr1);
    addRow(QString(), tAddr2);
    addRow(QStringLiteral("City"), tCity);
    addRow(QStringLiteral("Postcode"), tPostcode);
    addRow(QStringLiteral("Country"), tCountry, cMember);
    addRow(QStringLiteral("Email"), tEmail);
    addRow(QStringLiteral("Tel - Day"), tDay);
    addRow(QStringLiteral("Tel - Evening"), tEvening);
    addRow(QStringLiteral("Tel - Mobile"), tMobile);
    addRow(QStringLiteral("Tel - Fax"), tFax);

    auto* links = new QHBoxLayout;
    links->addWidget(ListSeries);
    links->addWidget(ListBoats);
    links->addStretch();
    links->addWidget(cmdOK);
    links->addWidget(cmdCancel);

    auto* footer = new QHBoxLayout;
    footer->addWidget(lInfo);
    footer->addStretch();
    footer->addWidget(Label1);

    auto* window = new QVBoxLayout(this);
    window->addLayout(fields);
    window->addLayout(links);
    window->addLayout(footer);
}

void frmPeopleDetail::connectHandlers()
{
    connect(SelPerson, &QComboBox::currentIndexChanged, this, &frmPeopleDetail::SelPerson_Click);
    OnEnter(SelPerson, true, [this] { SelPerson_KeyPress(); });
    OnLostFocus(SelPerson, [this] { SelPerson_LostFocus(); });
    // textChanged also fires when code sets the text, not just when the user types. ShowDetails
    // therefore marks the form as changed while filling it and has to clear the mark afterwards.
    connect(tTitle, &QLineEdit::textChanged, this, &frmPeopleDetail::tTitle_Change);
    connect(tForename, &QLineEdit::textChanged, this, &frmPeopleDetail::tForename_Change);
    connect(tSurname, &QLineEdit::textChanged, this, &frmPeopleDetail::tSurname_Change);
    connect(tAddr1, &QLineEdit::textChanged, this, &frmPeopleDetail::tAddr1_Change);
    connect(tAddr2, &QLineEdit::textChanged, this, &frmPeopleDetail::tAddr2_Change);
    connect(tCity, &QLineEdit::textChanged, this, &frmPeopleDetail::tCity_Change);
    connect(tPostcode, &QLineEdit::textChanged, this, &frmPeopleDetail::tPostcode_Change);
    connect(tCountry, &QLineEdit::textChanged, this, &frmPeopleDetail::tCountry_Change);
    connect(tEvening, &QLineEdit::textChanged, this, &frmPeopleDetail::tEvening_Change);
    connect(tFax, &QLineEdit::textChanged, this, &frmPeopleDetail::tFax_Change);
    connect(tDay, &QLineEdit::textChanged, this, &frmPeopleDetail::tDay_Change);
    connect(tMobile, &QLineEdit::textChanged, this, &frmPeopleDetail::tMobile_Change);
    connect(tEmail, &QLineEdit::textChanged, this, &frmPeopleDetail::tEmail_Change);
    connect(cMember, &QCheckBox::toggled, this, &frmPeopleDetail::cMember_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPeopleDetail::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPeopleDetail::cmdCancel_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmPeopleDetail::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmPeopleDetail::cmdRemove_Click);
    OnLinkClick(ListBoats, [this] { ListBoats_Click(); });
    OnLinkClick(ListSeries, [this] { ListSeries_Click(); });
}

void frmPeopleDetail::Form_Load()
{
    // An id of 0 selects the first person by name. This also comes first when a new person is
    // wanted, so the list is already filled when cmdAdd_Click deselects it.
    ListPeople(0);
    // Opened by the boats window to add an owner.
    if (SelectedId == -1)
        cmdAdd_Click();
}

void frmPeopleDetail::Form_Activate()
{
    m_ui.SetHelpFile(HelpFolder + "People.chm");
}

void frmPeopleDetail::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // The list is disabled while a new person is being entered and could not take the focus, so
    // typing then starts at the forename.
    if (SelPerson->isEnabled())
        SelPerson->setFocus();
    else
        tForename->setFocus();
}

bool frmPeopleDetail::QueryClose()
{
    // Pending edits are offered for saving first; the close then goes ahead whatever the answer.
    ConfirmSave();
    return true;
}

int frmPeopleDetail::SelectedPerson() const
{
    // 0 stands for no selection. The same value in mId means a new person, so deselecting is
    // enough to prepare an addition.
    return SelPerson->currentIndex() < 0 ? 0 : SelPerson->currentData().toInt();
}

// Keeps the mark and the two buttons together: with unsaved edits OK is enabled and Add disabled,
// without them the reverse. Change the mark through this method, or the buttons no longer match
// it.
void frmPeopleDetail::SetChanged(bool value)
{
    bChanged = value;
    cmdOK->setEnabled(value);
    cmdAdd->setEnabled(!value);
}

// This handler and the ones after it, down to the member box, do the same for their own field: any
// change makes the details worth saving. A new field needs such a handler too, or edits to it
// alone would leave OK disabled.
void frmPeopleDetail::tTitle_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tForename_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tSurname_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tAddr1_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tAddr2_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tCity_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tPostcode_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tCountry_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tEvening_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tFax_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tDay_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tMobile_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::tEmail_Change()
{
    SetChanged(true);
}

void frmPeopleDetail::cMember_Click()
{
    SetChanged(true);
}

void frmPeopleDetail::ListPeople(int Id)
{
    // Refills the list and selects the person with the given id, or the first one for an id below
    // 1. Selecting runs SelPerson_Click when the index changes, so the fields follow without a
    // call here. If the read fails or finds nobody, the list is filled with no entries and nothing
    // is selected.
    ShowMessage(WindowProcedure(QStringLiteral("PeopleDetail.ListPeople"), [&](QString& sMsg) {
        RecordTable vPeople;
        sMsg = gResults.GetPeople(vPeople);
        const bool bRows = sMsg.isEmpty() && HasRows(vPeople);
        std::vector<ListEntry> entries;
        // Column 1 is the name to show and column 0 the id stored with it.
        if (bRows)
            for (int row = 0; row < vPeople.Rows(); ++row)
                entries.push_back({ToText(vPeople(1, row)), ToLong(vPeople(0, row))});
        FillSortedList(SelPerson, std::move(entries));
        // Row 0 is the first by name; its entry need not be the list's first.
        if (bRows)
            SelectItemData(SelPerson, Id < 1 ? ToLong(vPeople(0, 0)) : Id);
    }));
}

void frmPeopleDetail::ShowDetails()
{
    // The person comes from the list, not from mId, so callers must have the wanted entry
    // selected. With nothing selected no record is read and the fields are emptied.
    const int Id = SelectedPerson();
    const QString sMsg =
        WindowProcedure(QStringLiteral("PeopleDetail.ShowDetails"), [&](QString& sMsg) {
            RecordTable vPerson;
            if (Id != 0)
                sMsg = gResults.GetPersonDetails(Id, vPerson);
            if (!sMsg.isEmpty())
                return;
            // Gives a null value for each column when there is no person, so the same assignments
            // serve both to fill and to clear the fields.
            auto cell = [&](int column) { return Id == 0 ? QVariant() : vPerson(column, 0); };
            tTitle->setText(ToText(cell(0)));
            tForename->setText(ToText(cell(1)));
            tSurname->setText(ToText(cell(2)));
            tAddr1->setText(ToText(cell(3)));
            tAddr2->setText(ToText(cell(4)));
            tCity->setText(ToText(cell(5)));
            tPostcode->setText(ToText(cell(6)));
            tCountry->setText(ToText(cell(7)));
            tEvening->setText(ToText(cell(8)));
            tFax->setText(ToText(cell(9)));
            tDay->setText(ToText(cell(10)));
            tMobile->setText(ToText(cell(11)));
            // A null, as for no person or an unset column, leaves the box unticked.
            cMember->setChecked(!cell(12).isNull() && ToBool(cell(12)));
            tEmail->setText(ToText(cell(13)));
            // Set only after the last field has been filled, so it names a person whose details
            // are completely on show.
            m_shownId = Id;
        });
    if (!sMsg.isEmpty() && m_shownId != Id) {
        // The fields still show the person before: an OK must not write them over this one.
        mId = m_shownId;
        // The list goes back to the person still on show, and blocking its signal keeps that from
        // starting another pick. Example: 7 is shown, 9 is picked and its read fails; mId and the
        // selection both return to 7. If 7 is no longer listed, or the fields showed no person,
        // nothing is selected.
        const QSignalBlocker blocker(SelPerson);
        if (m_shownId == 0 || !SelectItemData(SelPerson, m_shownId))
            SelPerson->setCurrentIndex(-1);
    }
    // Must follow the assignments above, because each text that differs has marked the form as
    // changed; without this, merely looking at a person would raise the save question.
    SetChanged(false);
    ShowMessage(sMsg);
}

void frmPeopleDetail::SelPerson_Click()
{
    lInfo->clear();
    // The list already stands on the new person here, but mId still holds the previous one, so the
    // edits are saved under the right id. Setting mId before the question would write them over
    // the newly picked person.
    ConfirmSave();
    // Read again: a save made by the question has refilled the list with the saved person.
    mId = SelectedPerson();
    ShowDetails();
}

void frmPeopleDetail::SelPerson_KeyPress()
{
    // Enter in the list may come without a change of index, so the edits are dealt with here
    // before SearchPerson reads the record again and overwrites the fields.
    ConfirmSave();
    SearchPerson();
}

void frmPeopleDetail::SelPerson_LostFocus()
{
    lInfo->clear();
}

void frmPeopleDetail::SearchPerson()
{
    lInfo->clear();
    // Without a selection mId keeps its value.
    if (SelPerson->currentIndex() >= 0)
        mId = SelectedPerson();
    ShowDetails();
}

QString frmPeopleDetail::ConfirmSave()
{
    QString sMsg;
    // The result is empty when there was nothing to save, when the user declined and when the save
    // went through; a text means that the save was refused or failed. Callers use it to decide
    // whether to go on.
    if (bChanged && m_ui.AskYesNo(kTitle, QStringLiteral("Do you want to save the changes?")))
        sMsg = SaveDetails();
    // Cleared after a No as well, so the same edits are not asked about again at the next pick or
    // close.
    SetChanged(false);
    return sMsg;
}

QString frmPeopleDetail::SaveDetails()
{
    QString sMsg;
    bool bNo = false;
    // The trimmed names go back into the boxes, so a name of blanks counts as missing and the user
    // sees what is stored. The other fields are trimmed only as they are passed on.
    tForename->setText(tForename->text().trimmed());
    tSurname->setText(tSurname->text().trimmed());
    if (tForename->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the forename of the person");
        tForename->setFocus();
    } else if (tSurname->text().isEmpty()) {
        sMsg = QStringLiteral("E-Please specify the surname of the person");
        tSurname->setFocus();
    }
    // Only a new person is checked for a name already in use; an existing one would find its own
    // record. A match is not refused but put to the user, since two people can share a name.
    if (sMsg.isEmpty() && mId == 0) {
        RecordTable vFound;
        sMsg = gResults.FindName(tForename->text(), tSurname->text(), vFound);
        const bool bFound =
            sMsg.isEmpty() && HasRows(vFound) && !vFound(0, 0).isNull() && ToLong(vFound(0, 0)) > 0;
        if (bFound)
            bNo = !m_ui.AskYesNo(kTitle, QStringLiteral("A person with this name already exists. "
                                                        "Continue to save the details?"));
    }
    if (sMsg.isEmpty() && !bNo) {
        // The phone numbers go in the order evening, fax, day, mobile, as in columns 8 to 11 in
        // ShowDetails, not in the order on the form. Being plain texts, swapped ones would still
        // compile. After the call mId is used as the id of the saved person, also for a new one.
        sMsg = gResults.PutPersonalDetails(
            mId, tTitle->text().trimmed(), tForename->text(), tSurname->text(),
            tAddr1->text().trimmed(), tAddr2->text().trimmed(), tCity->text().trimmed(),
            tPostcode->text().trimmed(), tCountry->text().trimmed(), tEvening->text().trimmed(),
            tFax->text().trimmed(), tDay->text().trimmed(), tMobile->text().trimmed(),
            cMember->isChecked(), tEmail->text().trimmed());
        if (sMsg.isEmpty()) {
            // cmdAdd_Click disabled the list, and it must be enabled before it can take the focus.
            // The focus moves before SetChanged disables OK, which may be holding it.
            SelPerson->setEnabled(true);
            SelPerson->setFocus();
            // Cleared before the window closes or the list is refilled, as both can lead to
            // ConfirmSave, which would ask about edits that are already saved.
            SetChanged(false);
            m_shownId = mId; // the fields now show the saved person, also a new one
            // Asking the navigator builds no window: only an open, shown boats window counts.
            frmBoatDetail* boats = m_navigator.OpenWindow<frmBoatDetail>(kBoatsWindow);
            if (boats != nullptr && boats->isVisible()) {
                if (mId > 0)
                    boats->ShowPeople(mId);
                CloseForm();
            } else {
                ListPeople(mId);
                // Set after ListPeople, because the selection made there runs SelPerson_Click,
                // which clears this label.
                lInfo->setText(QStringLiteral("Details of person saved"));
            }
        }
    }
    // Declining the duplicate name is not an error: the returned message stays empty, so a caller
    // such as cmdCancel_Click carries on.
    if (sMsg.isEmpty() && bNo)
        lInfo->setText(QStringLiteral("Details not saved"));
    ShowMessage(sMsg);
    return sMsg;
}

void frmPeopleDetail::cmdOK_Click()
{
    // The result is not needed, as SaveDetails has already shown its message and closed the window
    // where that applies.
    SaveDetails();
}

void frmPeopleDetail::cmdCancel_Click()
{
    // A save that was refused or failed keeps the window open, so the entries can still be
    // corrected.
    if (ConfirmSave().isEmpty())
        CloseForm();
}

void frmPeopleDetail::cmdAdd_Click()
{
    // Deselecting runs the pick, which empties the fields; with nothing selected it is run here.
    if (SelPerson->currentIndex() < 0)
        SelPerson_Click();
    else
        SelPerson->setCurrentIndex(-1);
    // Nobody else can be picked while a new person is being entered; SaveDetails enables the list
    // again after a successful save. This comes after the deselection, which has set mId to 0
    // through SelPerson_Click.
    SelPerson->setEnabled(false);
    // Emptying the fields disables Add for a moment, which would pass the focus on to Delete.
    tForename->setFocus();
}

void frmPeopleDetail::cmdRemove_Click()
{
    QString sMsg;
    if (SelPerson->currentIndex() < 0) {
        sMsg = QStringLiteral("I-No person is selected");
    } else {
        const int Id = SelectedPerson();
        const QString sName = SelPerson->currentText();
        RecordTable vSeries;
        RecordTable vBoats;
        // A person may be deleted only when entered in no series and owning no boat. If the series
        // cannot be read, the boats are not asked for, and any message stops the deletion.
        sMsg = gResults.GetSeriesForPerson(Id, vSeries);
        if (sMsg.isEmpty())
            sMsg = gResults.GetBoatsOwned(Id, vBoats);
        const int nSeries = vSeries.IsEmpty() ? 0 : vSeries.Rows();
        const int nBoats = vBoats.IsEmpty() ? 0 : vBoats.Rows();
        if (sMsg.isEmpty() && nSeries == 0 && nBoats == 0) {
            if (m_ui.AskYesNo(kTitle, "Permanently delete " + sName + "?")) {
                sMsg = gResults.RemovePerson(Id);
                if (sMsg.isEmpty()) {
                    // The edits went with the person: the neighbour's pick asks nothing.
                    SetChanged(false);
                    // Qt selects the neighbour (or nothing) itself, which runs the pick.
                    SelPerson->removeItem(SelPerson->currentIndex());
                }
            }
        } else if (sMsg.isEmpty()) {
            // The sentence is put together from the reasons that apply. With 3 series and 1 boat
            // it ends "is entered in 3 series and is a boat owner."; with boats alone the series
            // part and the "and" are left out.
            QString sText = "I-Delete is not allowed as " + sName;
            if (nSeries > 0)
                sText += " is entered in " + QString::number(nSeries) + " series" +
                         (nBoats > 0 ? " and" : "");
            if (nBoats > 0)
                sText += QStringLiteral(" is a boat owner");
            ShowMessage(sText + ".");
        }
    }
    ShowMessage(sMsg);
}

void frmPeopleDetail::ListBoats_Click()
{
    if (SelPerson->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No person is selected"));
        return;
    }
    RecordTable vBoats;
    const QString sMsg = gResults.GetBoatsOwned(SelectedPerson(), vBoats);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // Each line joins the first two columns with a blank. An empty result still opens the list,
    // with a text saying so, while a failed read has already returned above.
    QStringList lines;
    if (!vBoats.IsEmpty())
        for (int row = 0; row < vBoats.Rows(); ++row)
            lines << ToText(vBoats(0, row)) + " " + ToText(vBoats(1, row));
    m_ui.ShowList("Boats owned by " + SelPerson->currentText(),
                  lines.isEmpty() ? QStringLiteral("No boats found") : lines.join("\r\n"));
}

void frmPeopleDetail::ListSeries_Click()
{
    if (SelPerson->currentIndex() < 0) {
        ShowMessage(QStringLiteral("I-No person is selected"));
        return;
    }
    RecordTable vSeries;
    const QString sMsg = gResults.GetSeriesForPerson(SelectedPerson(), vSeries);
    if (!sMsg.isEmpty()) {
        ShowMessage(sMsg);
        return;
    }
    // In this result the date is column 0 and the name column 1, and only the year of the date is
    // shown, giving lines such as "Spring 2009".
    QStringList lines;
    if (!vSeries.IsEmpty())
        for (int row = 0; row < vSeries.Rows(); ++row)
            lines << ToText(vSeries(1, row)) + " " + FormatPicture(vSeries(0, row), "yyyy");
    m_ui.ShowList("Series entered by " + SelPerson->currentText(),
                  lines.isEmpty() ? QStringLiteral("No entries found") : lines.join("\r\n"));
}
