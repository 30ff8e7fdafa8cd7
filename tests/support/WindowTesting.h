// Small readers of the window tests: the entries of the lists, the dates they show, the check
// that a list's columns line up, the focus widget, the road Tab takes, and the check of a window's
// control table.
#pragma once

#include "TextPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>

#include "Controls.h"
#include "Formats.h"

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

// The eight-character dates that a list's lines show from `column`, read as the user would
// type them: a null date where a line shows none.
inline QList<QDate> DatesAt(const QListWidget* list, int column)
{
    QList<QDate> dates;
    for (const QString& line : Lines(list))
        dates << ParseUserDate(line.mid(column, 8)).value_or(QDate());
    return dates;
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

// The x, in the list's window, at which the list draws the first character of its first line,
// measured from the pixels it draws: where an H drawn there begins, less the H's left bearing.
inline int DrawnLineStart(QListWidget* list)
{
    QListWidgetItem* line = list->item(0);
    const QString text = line->text();
    const QRect rect = list->visualItemRect(line);
    const auto drawn = [&](const QString& shown) {
        line->setText(shown);
        return list->viewport()->grab(rect).toImage();
    };
    const QImage blank = drawn(QStringLiteral(" "));
    const QImage letter = drawn(QStringLiteral("H"));
    line->setText(text);
    int ink = -1;
    for (int x = 0; x < blank.width() && ink < 0; ++x)
        for (int y = 0; y < blank.height() && ink < 0; ++y)
            if (blank.pixel(x, y) != letter.pixel(x, y))
                ink = x;
    EXPECT_GE(ink, 0) << "no H drawn";
    return list->viewport()->mapTo(list->window(), rect.topLeft()).x() + ink -
           qRound(QFontMetricsF(list->font()).leftBearing(QLatin1Char('H')));
}

// A heading over a list of padded lines: its text and the first character of its column.
struct ColumnHeading
{
    QString text;
    int offset;
};

// At the window's width and at a wider one, each heading (the one label of the window with that
// text) starts over the first character of its column: the list's line start plus the column's
// offset in characters of the list's font.
inline void ExpectHeadingsOverColumns(QListWidget* list,
                                      std::initializer_list<ColumnHeading> headings)
{
    QWidget* window = list->window();
    ASSERT_GT(list->count(), 0);
    const int width = window->width();
    for (const int shown : {width, width + 300}) {
        SCOPED_TRACE(shown);
        window->resize(shown, window->height());
        QApplication::processEvents();
        const int start = DrawnLineStart(list);
        const double advance = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('0'));
        for (const ColumnHeading& heading : headings) {
            QLabel* label = nullptr;
            for (QLabel* candidate : window->findChildren<QLabel*>())
                if (candidate->text() == heading.text) {
                    EXPECT_EQ(label, nullptr) << "two labels " << heading.text.toStdString();
                    label = candidate;
                }
            ASSERT_NE(label, nullptr) << heading.text.toStdString();
            EXPECT_TRUE(label->isVisible()) << heading.text.toStdString();
            const int x = label->mapTo(window, label->contentsRect().topLeft()).x();
            EXPECT_NEAR(x, start + heading.offset * advance, 3) << heading.text.toStdString();
        }
    }
    window->resize(width, window->height());
}
