// Small readers of the window tests: the entries of the lists, the check that a list's columns
// line up, the focus widget, the road Tab takes, and the check of a window's control table.
#pragma once

#include "TextPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>

#include "Controls.h"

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

// Whether every character of `lines`, and every printable ASCII character, has one advance
// width in `font`.
inline testing::AssertionResult HasOneAdvanceWidth(const QFont& font, const QStringList& lines)
{
    QString characters = lines.join(QString());
    for (char c = ' '; c <= '~'; ++c)
        characters += QLatin1Char(c);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(characters.at(0));
    for (const QChar c : std::as_const(characters))
        if (metrics.horizontalAdvance(c) != width)
            return testing::AssertionFailure()
                   << QFontInfo(font).family().toStdString() << ": '" << QString(c).toStdString()
                   << "' is " << metrics.horizontalAdvance(c) << " px wide, '"
                   << QString(characters.at(0)).toStdString() << "' " << width << " px";
    return testing::AssertionSuccess();
}

// Whether a list of padded columns shows its lines lined up: in the program's fixed-width font,
// every character of them of one advance width.
inline testing::AssertionResult LinesUp(const QWidget* list)
{
    if (list->font() != FixedWidthFont())
        return testing::AssertionFailure()
               << list->objectName().toStdString() << " is not in the fixed-width font";
    QStringList lines;
    if (const auto* combo = qobject_cast<const QComboBox*>(list))
        lines = Items(combo) << combo->currentText();
    else if (const auto* box = qobject_cast<const QListWidget*>(list))
        lines = Lines(box);
    return HasOneAdvanceWidth(list->font(), lines) << " in " << list->objectName().toStdString();
}

// The Id of a combo box's selected entry, 0 when none is selected.
inline int Selected(const QComboBox* list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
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

// One row of a window's control table.
struct ControlRow
{
    QWidget* control;
    const char* name;
    QString caption; // a label's or button's text, a frame's title
    QString toolTip;
    int maxTyped = 0;              // a text box's or note box's typing limit
    std::optional<bool> enabled{}; // checked when given
};

// Each control carries its row's name, tool tip, caption and typing limit; a button is never
// the default.
inline void CheckControls(std::span<const ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.control->objectName(), row.name);
        EXPECT_EQ(row.control->toolTip(), row.toolTip);
        if (auto* label = qobject_cast<QLabel*>(row.control))
            EXPECT_EQ(label->text(), row.caption);
        if (auto* button = qobject_cast<QAbstractButton*>(row.control))
            EXPECT_EQ(button->text(), row.caption);
        if (auto* button = qobject_cast<QPushButton*>(row.control))
            EXPECT_FALSE(button->isDefault() || button->autoDefault());
        if (auto* frame = qobject_cast<QGroupBox*>(row.control))
            EXPECT_EQ(frame->title(), row.caption);
        if (auto* box = qobject_cast<QLineEdit*>(row.control))
            EXPECT_EQ(MaxTyped(box), row.maxTyped);
        if (auto* note = qobject_cast<QPlainTextEdit*>(row.control))
            EXPECT_EQ(MaxTyped(note), row.maxTyped);
        if (row.enabled)
            EXPECT_EQ(row.control->isEnabled(), *row.enabled);
    }
}
