/*
 * Splits a line at its commas and reads the cells as text, numbers or lists. A cell only refers to
 * a string held by its row, and the row refers to the reader's header index, so neither may
 * outlive its source.
 */
#include "game/data/reader/qnTableRow.h"

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "engine/util/qnStringHelper.h"
#include "game/data/Checked.h"

int qnTableCell::integer() const
{
    return qnStringHelper::parseInt(m_text);
}

float qnTableCell::real() const
{
    return qnStringHelper::parseFloat(m_text);
}

float qnTableCell::percent() const
{
    return real() * ONE_PERCENT;
}

std::vector<std::string> qnTableCell::list() const
{
    return qnLib::Tokenize(m_text, ";");
}

std::vector<int> qnTableCell::integers() const
{
    std::vector<int> values;
    // "3;7" gives 3 and 7.
    for (const std::string& value : list())
        values.push_back(qnStringHelper::parseInt(value));
    return values;
}

qnTableRow::qnTableRow(const std::string& line, const qnHeaderIndex& header)
    : m_cells(qnLib::Tokenize(line, ",")), m_header(header)
{}

qnTableCell qnTableRow::at(int position) const
{
    // Static because the cell keeps a reference to it after the call. A row of three cells answers
    // at(5) with this one.
    static const std::string EMPTY_CELL;
    return qnTableCell(isIndexOf(m_cells, position) ? m_cells[static_cast<std::size_t>(position)] : EMPTY_CELL);
}

qnTableCell qnTableRow::operator[](std::string_view column) const
{
    const auto found = m_header.find(column);
    // An unknown column falls back to position 0, not to the empty cell.
    return at(found != m_header.end() ? found->second : 0);
}
