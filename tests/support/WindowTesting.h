// Small readers of the window tests: texts readable in failure messages, the entries of the
// lists, the focus widget and the road Tab takes.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>

#include <ostream>

// Texts readable in failure messages, also as the elements of a QStringList.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The texts of a combo box's entries.
inline QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// The texts of a list box's lines.
inline QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

inline QWidget* Focus()
{
    return QApplication::focusWidget();
}

// The names of the widgets that Tab, pressed in `window`, visits from `first`, `count` steps.
inline QStringList TabOrder(QWidget& window, QWidget* first, int count)
{
    first->setFocus();
    QStringList order{first->objectName()};
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(window.window()->windowHandle(), Qt::Key_Tab);
        order << (Focus() ? Focus()->objectName() : QString());
    }
    return order;
}
