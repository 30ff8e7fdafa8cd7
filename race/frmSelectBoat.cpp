/*
 * Lists the boats that a search left in frmResults::vBoatsFound and passes the chosen one back.
 * The list is filled on the first show; cmdOK_Click then moves the current row of SelEntry in the
 * results window, whose own handler loads the result. The dialog stores nothing itself, and the
 * results window has to outlive it because it is held by reference.
 */
#include "frmSelectBoat.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ColumnHeadings.h"
#include "Controls.h"
#include "Formats.h"
#include "frmResults.h"

frmSelectBoat::frmSelectBoat(frmResults& results) : FormDialog(&results), m_results(results)
{
    createControls();
    layoutControls();
    connectHandlers();
    ChainTabOrder({SelBoat, cmdOK});
}

void frmSelectBoat::createControls()
{
    setObjectName(QStringLiteral("frmSelectBoat"));
    setWindowTitle(QStringLiteral("Select boat for results input"));
    Label4 = NewLabel(this, "Label4",
                      "More than one boat was found. Please select from the list then press OK.");
    Label6 = NewLabel(this, "Label6", "Boat");
    Label1 = NewLabel(this, "Label1", "Sail nr");
    Label2 = NewLabel(this, "Label2", "Class");
    SelBoat = new QListWidget(this);
    SelBoat->setObjectName(QStringLiteral("SelBoat"));
    SelBoat->setToolTip(QStringLiteral("Click on the boat for which you want to enter a result"));
    SelBoat->setSelectionMode(QAbstractItemView::SingleSelection);
    SelBoat->setFont(FixedWidthFont());
    cmdOK = NewButton(this, "cmdOK", "OK", "Select the boat  highlighted in the list");
}

void frmSelectBoat::layoutControls()
{
    // A line: the name (30), a blank, the sail number (10), two blanks, the class.
    auto* columns = new ColumnHeadings(SelBoat, {{Label6, 0}, {Label1, 31}, {Label2, 43}});
    // In a fixed-width font one letter gives the width of every column. The 64 characters leave 21
    // for the class, which starts at 43.
    const int charWidth = QFontMetrics(SelBoat->font()).horizontalAdvance(QLatin1Char('M'));
    SelBoat->setMinimumWidth(charWidth * 64);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* window = new QVBoxLayout(this);
    window->addWidget(Label4);
    window->addWidget(columns);
    window->addWidget(SelBoat);
    window->addLayout(buttons);
}

void frmSelectBoat::connectHandlers()
{
    // A double click and Enter both activate the line; a double click also emits
    // itemDoubleClicked, which would choose twice.
    connect(SelBoat, &QListWidget::itemActivated, this, &frmSelectBoat::cmdOK_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectBoat::cmdOK_Click);
}

void frmSelectBoat::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // A window can be shown more than once; the flag keeps a later show from refilling the list
    // and losing the selection.
    if (!m_filled) {
        m_filled = true;
        Form_Fill();
    }
    SelBoat->setFocus();
}

void frmSelectBoat::Form_Fill()
{
    EmptyList(SelBoat);
    const RecordTable& vBoats = m_results.vBoatsFound;
    const QString name = '!' + QString(30, QLatin1Char('@'));
    const QString sailNo(10, QLatin1Char('@'));
    for (int row = 0; !vBoats.IsEmpty() && row < vBoats.Rows(); ++row) {
        auto* line = new QListWidgetItem(FormatPicture(ToText(vBoats(1, row)), name) + ' ' +
                                         FormatPicture(ToText(vBoats(2, row)), sailNo) + "  " +
                                         ToText(vBoats(3, row)));
        // The entrant id travels with the line, so the choice does not depend on the formatted
        // text.
        line->setData(Qt::UserRole, vBoats(0, row));
        SelBoat->addItem(line);
    }
    // The first line is the boat already picked by SearchBoat, so pressing OK straight away keeps
    // that boat.
    if (SelBoat->count() > 0)
        SelBoat->setCurrentRow(0);
}

void frmSelectBoat::cmdOK_Click()
{
    const QListWidgetItem* line = SelectedLine(SelBoat);
    // With no line selected the dialog stays open.
    if (line == nullptr)
        return;
    // Changing the row runs SelEntry_Click in the results window, so the new boat's result is
    // loaded before this dialog closes.
    SelectItemData(m_results.SelEntry, line->data(Qt::UserRole).toInt());
    CloseForm();
}
