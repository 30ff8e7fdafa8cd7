#include "Controls.h"

#include <QCollator>
#include <QFontDatabase>
#include <QSignalBlocker>

#include "Formats.h"

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    // Enter clicks no button unless a window makes one its default.
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* option = new QRadioButton(parent);
    option->setObjectName(name);
    option->setToolTip(toolTip);
    return option;
}

QComboBox* NewDropDownList(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setToolTip(toolTip);
    list->setEditable(false);
    return list;
}

QLineEdit* NewTextBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip,
                      bool fixedWidth)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(toolTip);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (fixedWidth)
        box->setFont(FixedWidthFont());
    return box;
}

void KeepCheckedOptionAsTabStop(QButtonGroup* group)
{
    QObject::connect(
        group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton* checked, bool on) {
            if (!on)
                return;
            for (QAbstractButton* option : group->buttons())
                option->setFocusPolicy(option == checked
                                           ? Qt::StrongFocus
                                           : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
        });
}

QFont FixedWidthFont()
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

void EmptyList(QComboBox* list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}

namespace {
int InsertListItem(QComboBox* list, int index, const QString& text, const QVariant& itemData)
{
    const QSignalBlocker blocker(list);
    const bool first = list->count() == 0;
    list->insertItem(index, text, itemData);
    if (first)
        list->setCurrentIndex(-1); // the first entry of an empty list is not a selection
    return index;
}
} // namespace

int AddListItem(QComboBox* list, const QString& text, const QVariant& itemData)
{
    return InsertListItem(list, list->count(), text, itemData);
}

int AddSortedListItem(QComboBox* list, const QString& text, const QVariant& itemData)
{
    QCollator collator(UserLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int lo = 0;
    int hi = list->count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (collator.compare(list->itemText(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return InsertListItem(list, lo, text, itemData);
}
