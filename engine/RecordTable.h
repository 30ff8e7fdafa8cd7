// The rows of a query as they reach a caller: cells indexed (column, row), both from 0.
#pragma once

#include <QVariant>
#include <QVector>

// A record table is either the empty value (holds nothing, as a variable never assigned) or a
// table of a given number of columns and rows, possibly with no rows. Cells hold numbers, texts,
// QDate for date columns, QDateTime for date-time columns, bool for yes/no columns, or null.
// An index outside the table is an unexpected failure ("subscript out of range").
class RecordTable
{
public:
    RecordTable() = default; // the empty value
    RecordTable(int columns, int rows);

    bool IsEmpty() const { return m_empty; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    const QVariant& operator()(int column, int row) const;
    QVariant& operator()(int column, int row);

    // Appends one row of cells (as many as there are columns, missing ones null).
    void AppendRow(const QVector<QVariant>& cells);
    // Keeps the first `rows` rows, or adds null rows up to that count.
    void ResizeRows(int rows);
    // Back to the empty value.
    void Clear();

    bool operator==(const RecordTable& other) const = default;

private:
    int Index(int column, int row) const;

    bool m_empty = true;
    int m_columns = 0;
    int m_rows = 0;
    QVector<QVariant> m_cells; // row-major
};

// A table with at least one row (neither the empty value nor a table without rows).
inline bool HasRows(const RecordTable& table)
{
    return !table.IsEmpty() && table.Rows() > 0;
}
