// Building a window's controls one table row at a time, and filling lists the way the windows
// rely on: emptying a list runs nothing, adding an entry selects nothing, and only a selection
// made on purpose (by the user or by code) runs the list's handler. Each helper here answers one
// way Qt's default behaviour differs from what the windows expect (docs/windows.md).
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <vector>

// Each control is named (tests and the tab order find it by name) and carries its texts.
// A button is never a dialog's default; Return or keypad Enter on it, while it has the focus
// and is enabled, clicks it once.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip);
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption);
// The Tab order through the controls in the order given (the order of the window's table).
void ChainTabOrder(std::initializer_list<QWidget*> controls);
// A label used as a link: it takes no focus (it is not in the tab chain) and shows the pointing
// hand; OnLinkClick gives it its click handler.
QLabel* NewLinkLabel(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip);
QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip);
QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption);
QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& toolTip);
// A drop-down list the user cannot type into; entries carry their record Id as item data.
QComboBox* NewDropDownList(QWidget* parent, const char* name, const QString& toolTip);
// A text box; `maxLength` 0 leaves it unlimited (else the typing-only limit of LimitTyping);
// `fixedWidth` for padded columns.
QLineEdit* NewTextBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip,
                      bool fixedWidth = false);
// An editable drop-down list (a name field over a list of entries): typing deselects, see
// MakeTypingDeselect; `maxLength` as for NewTextBox.
QComboBox* NewEditableList(QWidget* parent, const char* name, int maxLength,
                           const QString& toolTip);
// A multi-line note box: at most `maxLength` characters typed or pasted, Tab moves on to the
// next control, Return starts a new line.
QPlainTextEdit* NewNoteBox(QWidget* parent, const char* name, int maxLength,
                           const QString& toolTip);

// "At most n characters" for typing and pasting only: a text set by code is never cut (Qt's
// setMaxLength would cut it, and a stored value would be saved cut), and the user can still
// shorten a longer one.
void LimitTyping(QLineEdit* box, int maxLength);
// The typing limit of a box (what a control table calls its maximum length); 0 when none.
int MaxTyped(const QLineEdit* box);
int MaxTyped(const QPlainTextEdit* box);

// An editable combo box whose typing means "no entry selected": the first typed key sets the
// index to -1 without running the selection handler, keeping the text and the caret; Enter
// adds no entry, nothing completes the text, and leaving the field re-selects nothing. Only a
// selection (by code or from the popup) emits currentIndexChanged.
void MakeTypingDeselect(QComboBox* list);

// Enter in a field: runs `action` on Return or keypad Enter (no other modifier), then drops the
// key (`drop`: nobody else sees it) or leaves it to the control. On the combo itself for combos.
void OnEnter(QWidget* control, bool drop, std::function<void()> action);

// Got-focus and lost-focus handlers for a move between two controls of the same window only:
// never when the window itself is activated or deactivated (a message box opening or closing)
// or a popup opens, and a lost focus only when a control of this window takes the focus.
void OnGotFocus(QWidget* control, std::function<void()> handler);
void OnLostFocus(QWidget* control, std::function<void()> handler);

// A check-box list's tick handler: runs for a change of a line's tick (by code or by the user)
// and for nothing else (text, data or flag changes, adding lines).
void OnTick(QListWidget* list, std::function<void(int row)> handler);

// A link label's click: a left-button press and release on the enabled label runs `handler`
// (a QLabel has no click signal).
void OnLinkClick(QLabel* label, std::function<void()> handler);

// No option of an option-button array chosen (an exclusive group refuses to uncheck its last).
void UncheckOptions(QButtonGroup* group);

// Selects the entry whose item data is `itemData` and returns true; when there is none,
// changes nothing, runs nothing and returns false.
bool SelectItemData(QComboBox* list, const QVariant& itemData);
bool SelectItemData(QListWidget* list, const QVariant& itemData);

// The selected line of a list, nullptr when none is (Qt's current row may be a line that is
// not selected: after Tab into the list, or after Ctrl+click deselected it).
QListWidgetItem* SelectedLine(const QListWidget* list);

// Makes the checked option of an option-button array its one Tab stop (Qt would keep the
// option that last had the focus).
void KeepCheckedOptionAsTabStop(QButtonGroup* group);

// The font of lists built from padded columns, so that the columns line up: the system's
// fixed-width font, through OneWidthFont.
QFont FixedWidthFont();
// `preferred` when every printable ASCII character has one advance width in it; else the first
// installed family in which they have, at `preferred`'s size (`preferred` when none has).
QFont OneWidthFont(const QFont& preferred);

// Empties a list without running its handler.
void EmptyList(QComboBox* list);
void EmptyList(QListWidget* list);
// Appends an entry without selecting anything; returns its index.
int AddListItem(QComboBox* list, const QString& text, const QVariant& itemData);
// Appends a line (item data under Qt::UserRole) without selecting it or running a handler.
int AddListItem(QListWidget* list, const QString& text, const QVariant& itemData);
// Inserts an entry where a sorted list keeps it (by text, letter case ignored, after equal
// texts) without selecting anything or running the handler; returns its index.
int AddSortedListItem(QComboBox* list, const QString& text, const QVariant& itemData);
// One entry of a list: its text and its item data (the record Id).
struct ListEntry
{
    QString text;
    QVariant itemData;
};
// Replaces the whole list by `entries` in the order AddSortedListItem keeps (by text, letter
// case ignored, equal texts in the order given), without selecting anything or running the
// handler. Sorting once is what makes a list of thousands fill quickly; give such a list a size
// policy that measures no entry (AdjustToMinimumContentsLengthWithIcon).
void FillSortedList(QComboBox* list, std::vector<ListEntry> entries);
