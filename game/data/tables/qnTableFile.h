#pragma once

#include "game/data/tables/qnTableRow.h"

#include <optional>

/// Reads one packaged table: deciphers it, indexes its header and hands out the lines between "BEGIN" and "END".
/// A missing file has no lines, and a line that is too long is cut.
class qnTableFile {
public:
    static constexpr std::size_t LINE_LIMIT = 10239;

    /// @param table A name such as "weapon".
    explicit qnTableFile(std::string_view table, std::size_t lineLimit = LINE_LIMIT);

    /// The first line of the file, as cells.
    qnTableRow header() const { return {m_headerLine, m_header}; }

    /// The next line whatever it holds, for the lines that a table takes by position. Empty at the end.
    qnTableRow nextFixedRow();
    /// The next line that is neither empty nor a comment.
    std::optional<std::string> nextDataLine();
    std::optional<qnTableRow> nextRow();

private:
    void initIndex();
    std::optional<std::string> nextLine();

    std::vector<std::string> m_lines;
    std::size_t m_next = 0;
    std::string m_headerLine;
    qnHeaderIndex m_header;
};
