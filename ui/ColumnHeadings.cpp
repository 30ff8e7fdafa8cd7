#include "ColumnHeadings.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

ColumnHeadings::ColumnHeadings(QListWidget* list, std::vector<Column> columns)
    : QWidget(list->parentWidget()), m_list(list), m_columns(std::move(columns))
{
    for (const Column& column : m_columns) {
        column.heading->setParent(this);
        column.heading->setFont(m_list->font());
    }
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The list's lines move with its geometry, its sideways scrolling and its first line (a
    // check box in front of the text).
    m_list->installEventFilter(this);
    connect(m_list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ColumnHeadings::PlaceHeadings);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_list->model(), signal, this, &ColumnHeadings::PlaceHeadings);
    connect(m_list->model(), &QAbstractItemModel::modelReset, this, &ColumnHeadings::PlaceHeadings);
    // A list emptied as it is destroyed places nothing.
    connect(m_list, &QObject::destroyed, this, [this] { m_list = nullptr; });
}

QSize ColumnHeadings::sizeHint() const
{
    int height = 0;
    for (const Column& column : m_columns)
        height = std::max(height, column.heading->sizeHint().height());
    return {0, height};
}

QSize ColumnHeadings::minimumSizeHint() const
{
    return sizeHint();
}

bool ColumnHeadings::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::StyleChange:
        PlaceHeadings();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ColumnHeadings::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceHeadings();
}

void ColumnHeadings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceHeadings();
}

void ColumnHeadings::PlaceHeadings()
{
    if (m_list == nullptr)
        return;
    const QPoint lineStart = m_list->viewport()->mapTo(window(), QPoint(LineTextLeft(m_list), 0));
    const int left = mapFrom(window(), lineStart).x();
    // Any character of a fixed-width font has the same advance.
    const QFontMetricsF metrics(m_list->font());
    for (const Column& column : m_columns) {
        const int x = left + qRound(metrics.horizontalAdvance(QString(column.offset, u'0')));
        column.heading->setGeometry(x, 0, column.heading->sizeHint().width(), height());
    }
}

int LineTextLeft(const QListWidget* list)
{
    // The item as the list's delegate lays it out; the style draws the text inside the text
    // rectangle after a margin of its focus frame.
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.features = QStyleOptionViewItem::HasDisplay;
    const QListWidgetItem* first = list->count() > 0 ? list->item(0) : nullptr;
    option.text =
        first != nullptr && !first->text().isEmpty() ? first->text() : QStringLiteral("0");
    // As the delegate: a line shows a check box when it has a check state.
    if (first != nullptr && first->data(Qt::CheckStateRole).isValid()) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = first->checkState();
    }
    option.rect = first != nullptr ? list->visualItemRect(first)
                                   : QRect(list->spacing(), 0, list->viewport()->width(),
                                           option.fontMetrics.height());
    const QStyle* style = list->style();
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, list).left() +
           style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, list) + 1;
}
