// Headings over a list whose lines are columns padded in the fixed-width font. A layout spreads
// labels by its own rules, so headings put in a row of labels drift off their columns as the
// window widens; here each heading starts over the first character of its column, wherever the
// layout places the list.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <vector>

class ColumnHeadings : public QWidget
{
public:
    struct Column
    {
        QLabel* heading;
        int offset; // the column's first character, counted from a line's start
    };

    // The headings become children of this row and take the list's font, so that each fits its
    // column as the lines do. Put the row in the layout where the headings stand.
    ColumnHeadings(QListWidget* list, std::vector<Column> columns);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceHeadings();

    QListWidget* m_list;
    std::vector<Column> m_columns;
};

// Where the list draws the first character of a line, in its viewport's coordinates: after the
// item's check box when its lines carry one, and after the style's margin.
int LineTextLeft(const QListWidget* list);
