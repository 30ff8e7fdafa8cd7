/*
 * Builds Qt controls that follow the windows' rules for keys, focus, typing limits and selection,
 * and fills their lists without running selection handlers. Where Qt's own behaviour does not fit,
 * a small event filter or validator is attached as a child of the control and is deleted with it.
 * The filters see an event before the control does, call the stored handler and decide whether the
 * event goes on. Sorted insertion and sorted filling must compare texts in the same way, because
 * the insertion's binary search relies on the order the filling leaves.
 */
#include "Controls.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCollator>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>

#include "Formats.h"

#include <algorithm>

namespace {
// Runs an action on Return or keypad Enter and drops the key or leaves it to the control.
class EnterKey : public QObject
{
public:
    EnterKey(QWidget* control, bool drop, std::function<void()> action)
        : QObject(control), m_drop(drop), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter arrives with the keypad modifier set, so that bit is masked out. Any other
        // modifier, as in Ctrl+Return, leaves a bit standing and the key goes on to the control.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        m_action();
        // True ends the key here, unseen by the control and by filters installed earlier. The
        // member is read after the action has run, so the action must leave the control alive.
        return m_drop;
    }

private:
    bool m_drop;
    std::function<void()> m_action;
};

// Refuses a user's edit that makes the text longer than the limit, unless it shortens it.
// A text set by code leaves the box unmodified and is always taken.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit* box, int maxLength) : QValidator(box), m_box(box), m_max(maxLength)
    {
        // Starting from the text already present lets a limit be put on a box that is filled.
        m_before = box->text();
        // Qt validates an edit before it emits textChanged, so during validate this still holds
        // the text from before the edit.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { m_before = t; });
    }
    int Max() const { return m_max; }
    State validate(QString& input, int&) const override
    {
        // With a limit of 5 and a stored text of 8 characters, typing a ninth is refused, while
        // deleting one is accepted because 7 is less than 8, though still over the limit. An
        // unchanged text must pass as well: Qt emits editingFinished only while the input is
        // acceptable.
        if (!m_box->isModified() || input.size() <= m_max || input.size() < m_before.size() ||
            input == m_before)
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit* m_box;
    int m_max;
    QString m_before; // the text as it stands before the edit being checked
};

// Applies the limit where the user's input comes in, at key presses and at pasted or dropped text,
// so setting the text from code is not checked.
class NoteBox : public QPlainTextEdit
{
public:
    NoteBox(QWidget* parent, int maxLength) : QPlainTextEdit(parent), m_max(maxLength)
    {
        setTabChangesFocus(true);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The key's own text for Return is a carriage return, which is not printable, so the new
        // line is recognised by its key and counted as one character.
        const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = newLine ? QStringLiteral("\n") : event->text();
        // Keys without printable text, such as arrows, Backspace and Ctrl+V, pass even when the
        // note is full. The text that Ctrl+V brings is checked in insertFromMimeData.
        if ((newLine || (!typed.isEmpty() && typed.at(0).isPrint())) && !Fits(typed.size()))
            return;
        QPlainTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        // A text that does not fit is refused whole; no part of it is inserted.
        if (source->hasText() && !Fits(source->text().size()))
            return;
        QPlainTextEdit::insertFromMimeData(source);
    }

public:
    int Max() const { return m_max; }

private:
    bool Fits(qsizetype added) const
    {
        // Input replaces the selection, so selected characters do not count. With a limit of 10, a
        // note of 8 and 3 selected, 5 are kept: pasting 5 fits and pasting 6 does not. Qt marks
        // line ends differently in selectedText, but still as one character each, so the sizes can
        // be subtracted.
        const qsizetype kept = toPlainText().size() - textCursor().selectedText().size();
        return kept + added <= m_max;
    }
    int m_max;
};

// Got-focus or lost-focus of one control, for moves within its window only.
class FocusHook : public QObject
{
public:
    FocusHook(QWidget* control, QEvent::Type type, std::function<void()> handler)
        : QObject(control), m_control(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != m_type)
            return false;
        // The cast needs a focus event; it holds because OnGotFocus and OnLostFocus pass only
        // FocusIn and FocusOut as the type.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (m_type == QEvent::FocusOut) {
            // Qt has already given the focus to the widget that takes it.
            const QWidget* next = QApplication::focusWidget();
            // There is no next widget when the focus is merely cleared, and it is the control
            // itself when the focus has already come back. Neither is a move to another control.
            if (next == nullptr || next == m_control || next->window() != m_control->window())
                return false;
        }
        // As a filter, this runs the handler before the control has processed the focus event
        // itself; returning false then lets the event through.
        m_handler();
        return false;
    }

private:
    QWidget* m_control;
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

// A click on a label: the left button pressed and then released over the same label.
class LinkClick : public QObject
{
public:
    LinkClick(QLabel* label, std::function<void()> handler)
        : QObject(label), m_label(label), m_handler(std::move(handler))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A filter also sees mouse events of a disabled label, because Qt discards those only in
        // the widget's own event handling. The state therefore has to be tested here.
        if (mouse->button() != Qt::LeftButton || !m_label->isEnabled())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (m_pressed) {
            // Cleared before the handler runs, so a handler that opens a window leaves no
            // half-finished click behind.
            m_pressed = false;
            // Qt sends the release to the widget that took the press, even if the pointer has left
            // it. On a label 80 pixels wide, a release at x = 95 arrives here and must not count
            // as a click.
            if (m_label->rect().contains(mouse->position().toPoint()))
                m_handler();
        }
        return false;
    }

private:
    QLabel* m_label;
    std::function<void()> m_handler;
    bool m_pressed = false;
};
} // namespace

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    // No button is a default: with autoDefault, a button that once had the focus would stay
    // the dialog's default and Return in a text box would click it.
    button->setAutoDefault(false);
    // The key is dropped even when the button is disabled; otherwise it would travel on to the
    // dialog, which handles Return itself.
    OnEnter(button, true, [button] {
        if (button->isEnabled())
            button->click();
    });
    return button;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // names shown in labels are never read as markup
    return label;
}

void ChainTabOrder(std::initializer_list<QWidget*> controls)
{
    // For A, B and C this links A to B and then B to C. The pairs must go forwards, since each
    // call places its second control after the first. A single control links nothing.
    for (auto it = controls.begin(); it + 1 < controls.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

QLabel* NewLinkLabel(QWidget* parent, const char* name, const QString& caption,
                     const QString& toolTip)
{
    QLabel* label = NewLabel(parent, name, caption);
    label->setToolTip(toolTip);
    label->setFocusPolicy(Qt::NoFocus);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void OnLinkClick(QLabel* label, std::function<void()> handler)
{
    new LinkClick(label, std::move(handler));
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(toolTip);
    return box;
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
        LimitTyping(box, maxLength);
    if (fixedWidth)
        box->setFont(FixedWidthFont());
    return box;
}

QComboBox* NewEditableList(QWidget* parent, const char* name, int maxLength, const QString& toolTip)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setToolTip(toolTip);
    list->setEditable(true);
    MakeTypingDeselect(list);
    if (maxLength > 0)
        LimitTyping(list->lineEdit(), maxLength);
    return list;
}

QPlainTextEdit* NewNoteBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip)
{
    auto* box = new NoteBox(parent, maxLength);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(toolTip);
    return box;
}

void LimitTyping(QLineEdit* box, int maxLength)
{
    box->setValidator(new TypingLimit(box, maxLength));
}

int MaxTyped(const QLineEdit* box)
{
    // A box without a validator, or with one of another kind, gives nullptr here and so reports 0.
    const auto* limit = dynamic_cast<const TypingLimit*>(box->validator());
    return limit != nullptr ? limit->Max() : 0;
}

int MaxTyped(const QPlainTextEdit* box)
{
    const auto* note = dynamic_cast<const NoteBox*>(box);
    return note != nullptr ? note->Max() : 0;
}

// The list must already be editable, because lineEdit() is null until then. Becoming editable also
// gives a list its default completer, which is removed here.
void MakeTypingDeselect(QComboBox* list)
{
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    // Qt re-selects an entry whose text equals the typed one when editing finishes.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString& text) {
        // Only the first key after a selection gets past this test; later keys find the index at
        // -1 already.
        if (list->currentIndex() < 0)
            return;
        const int caret = list->lineEdit()->cursorPosition();
        // Only the list is silenced. Its line edit still emits textChanged, which keeps the
        // earlier text held by TypingLimit up to date.
        const QSignalBlocker blocker(list);
        // This also empties the text, hence the saved text and caret. If "Beta" is selected and
        // "s" is typed at its end, "Betas" is put back with the caret at 5.
        list->setCurrentIndex(-1);
        list->setEditText(text);
        list->lineEdit()->setCursorPosition(caret);
    });
}

// Each call adds a filter and replaces none. Qt asks the newest filter first, so a dropping action
// added later hides the key from an earlier one.
void OnEnter(QWidget* control, bool drop, std::function<void()> action)
{
    new EnterKey(control, drop, std::move(action));
}

void OnGotFocus(QWidget* control, std::function<void()> handler)
{
    new FocusHook(control, QEvent::FocusIn, std::move(handler));
}

void OnLostFocus(QWidget* control, std::function<void()> handler)
{
    new FocusHook(control, QEvent::FocusOut, std::move(handler));
}

void OnTick(QListWidget* list, std::function<void(int row)> handler)
{
    // The connection is to the model, so blocking the list's own signals does not silence it. A
    // handler that changes a tick itself is called again for that change.
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list,
                     [handler = std::move(handler)](const QModelIndex& first,
                                                    const QModelIndex& last,
                                                    const QList<int>& roles) {
                         // QListWidget reports a change of flags with an empty role list, so an
                         // empty list is taken as no tick.
                         if (!roles.contains(Qt::CheckStateRole))
                             return;
                         for (int row = first.row(); row <= last.row(); ++row)
                             handler(row);
                     });
}

void UncheckOptions(QButtonGroup* group)
{
    QAbstractButton* checked = group->checkedButton();
    if (checked == nullptr)
        return;
    group->setExclusive(false);
    // The group still emits buttonToggled for this, with false. KeepCheckedOptionAsTabStop ignores
    // that, so the Tab stop it set stays where it was.
    checked->setChecked(false);
    group->setExclusive(true);
}

bool SelectItemData(QComboBox* list, const QVariant& itemData)
{
    const int index = list->findData(itemData);
    if (index < 0)
        return false;
    // If the entry is already current, Qt emits no currentIndexChanged, so true does not mean that
    // a handler ran.
    list->setCurrentIndex(index);
    return true;
}

bool SelectItemData(QListWidget* list, const QVariant& itemData)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole) == itemData) {
            list->setCurrentRow(row);
            return true;
        }
    return false;
}

QListWidgetItem* SelectedLine(const QListWidget* list)
{
    // With nothing selected the list of items is empty, and value() then yields the nullptr given
    // as its default.
    return list->selectedItems().value(0, nullptr);
}

void KeepCheckedOptionAsTabStop(QButtonGroup* group)
{
    // Focus policies change only on a toggle, so an option checked before this call takes effect
    // as the Tab stop at the next choice. The buttons are read afresh each time, which includes
    // options added to the group later.
    QObject::connect(
        group, &QButtonGroup::buttonToggled, group, [group](QAbstractButton* checked, bool on) {
            if (!on)
                return;
            // The other options lose only the Tab part of their policy and can still take the
            // focus by a click.
            for (QAbstractButton* option : group->buttons())
                option->setFocusPolicy(option == checked
                                           ? Qt::StrongFocus
                                           : Qt::FocusPolicy(Qt::StrongFocus & ~Qt::TabFocus));
        });
}

namespace {
// Measures the space and then every character from '!' to '~', stopping at the first that differs
// in width.
bool HasOneAdvanceWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QLatin1Char(' '));
    for (char c = '!'; c <= '~'; ++c)
        if (metrics.horizontalAdvance(QLatin1Char(c)) != width)
            return false;
    return true;
}
} // namespace

QFont OneWidthFont(const QFont& preferred)
{
    if (HasOneAdvanceWidth(preferred))
        return preferred;
    // The families Qt calls fixed pitch are likeliest, but Qt calls some fonts of one width
    // proportional (Noto Sans Mono), so every family is measured.
    QStringList families = QFontDatabase::families();
    // The partition is stable, so within each of the two groups the families keep Qt's order and
    // the search tries them in that order.
    std::stable_partition(families.begin(), families.end(), [](const QString& family) {
        return QFontDatabase::isFixedPitch(family);
    });
    for (const QString& family : std::as_const(families)) {
        // Starting from a copy keeps the size, weight and style of the preferred font; only the
        // family changes.
        QFont font = preferred;
        font.setFamilies({family});
        if (!QFontDatabase::isPrivateFamily(family) && HasOneAdvanceWidth(font))
            return font;
    }
    return preferred;
}

QFont FixedWidthFont()
{
    // Qt's fixed font is whatever the system calls "monospace": measured once, at first use.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Only the family names are kept between calls. The system font itself is read every time, so
    // its present size is used without measuring the families again.
    static const QStringList families = OneWidthFont(system).families();
    QFont font = system;
    font.setFamilies(families);
    return font;
}

void EmptyList(QComboBox* list)
{
    // Clearing a list that has a selection would otherwise emit currentIndexChanged with -1.
    const QSignalBlocker blocker(list);
    list->clear();
}

void EmptyList(QListWidget* list)
{
    const QSignalBlocker blocker(list);
    list->clear();
}

int AddListItem(QListWidget* list, const QString& text, const QVariant& itemData)
{
    // The list's model is not blocked and still reports the new row, which ColumnHeadings needs to
    // place its headings.
    const QSignalBlocker blocker(list);
    // Constructing the line with the list as its parent appends it and gives the list ownership.
    auto* line = new QListWidgetItem(text, list);
    line->setData(Qt::UserRole, itemData);
    return list->row(line);
}

namespace {
int InsertListItem(QComboBox* list, int index, const QString& text, const QVariant& itemData)
{
    // Covers more than a first entry: inserting above the selected one shifts its index, which Qt
    // would report. With A and C listed and C selected at 1, inserting B at 1 leaves C selected at
    // 2, silently.
    const QSignalBlocker blocker(list);
    // Must be read before the insertion, as Qt makes the first entry of an empty list current by
    // itself.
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
    // Finds the place after the last text that is not greater, in a list already in this order.
    // For "BETA" in Alpha, beta, Beta, Gamma: mid 2 is equal, so lo becomes 3; mid 3 is greater,
    // so hi becomes 3 and the entry goes in before Gamma. An empty list gives 0.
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

void FillSortedList(QComboBox* list, std::vector<ListEntry> entries)
{
    QCollator collator(UserLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stability keeps equal texts in the order given, the same result as adding them one by one
    // with AddSortedListItem. The vector is the function's own, so the caller's order is not
    // disturbed.
    std::stable_sort(entries.begin(), entries.end(), [&](const ListEntry& a, const ListEntry& b) {
        return collator.compare(a.text, b.text) < 0;
    });
    // One blocker spans the clearing, the filling and the deselection, so the temporary selection
    // of the first entry added goes unreported.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const ListEntry& entry : entries)
        list->addItem(entry.text, entry.itemData);
    list->setCurrentIndex(-1); // the first entry of an empty list is not a selection
}
