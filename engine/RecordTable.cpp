/*
 * Keeps the cells of a table in one vector, row after row, so that rows are added or cut at its
 * end without moving the others. Both cell operators go through Index, which throws for the empty
 * value and for a position outside the table.
 */
#include "RecordTable.h"

#include "EngineError.h"

RecordTable::RecordTable(int columns, int rows)
    : m_empty(false), m_columns(columns), m_rows(rows), m_cells(columns * rows)
{
}

int RecordTable::Index(int column, int row) const
{
    if (m_empty || column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        throw EngineError(ErrorNumber::SubscriptOutOfRange, kEngineSource,
                          "Subscript out of range");
    // With 3 columns, column 2 of row 1 is cell 1 * 3 + 2 = 5.
    return row * m_columns + column;
}

const QVariant& RecordTable::operator()(int column, int row) const
{
    return m_cells[Index(column, row)];
}

QVariant& RecordTable::operator()(int column, int row)
{
    return m_cells[Index(column, row)];
}

void RecordTable::AppendRow(const QVector<QVariant>& cells)
{
    m_empty = false;
    // Cells beyond the column count are dropped.
    for (int c = 0; c < m_columns; ++c)
        m_cells.append(c < cells.size() ? cells[c] : QVariant());
    ++m_rows;
}

void RecordTable::ResizeRows(int rows)
{
    m_empty = false;
    m_cells.resize(m_columns * rows);
    m_rows = rows;
}

void RecordTable::Clear()
{
    *this = RecordTable();
}
