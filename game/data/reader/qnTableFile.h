#pragma once

#include "game/data/reader/qnTableRow.h"

#include <optional>

/// Reads one packaged table: deciphers it, indexes its header and hands out the lines between "BEGIN" and "END".
/// A missing file has no lines, and a line that is too long is cut. A file that is missing, cannot be deciphered, has
/// no rows or lacks its END line is named in the log as an error. The rows must not outlive the reader.
class qnTableFile {
public:
    static constexpr std::size_t LINE_LIMIT = 10239;

    /// @param table A name such as "weapon".
    explicit qnTableFile(std::string_view table, std::size_t lineLimit = LINE_LIMIT);
    qnTableFile(const qnTableFile&) = delete;
    qnTableFile& operator=(const qnTableFile&) = delete;

    /// The first line of the file, as cells.
    qnTableRow header() const { return {m_headerLine, m_header}; }

    /// The next line whatever it holds, for the lines that a table takes by position.
    std::optional<qnTableRow> nextFixedRow() { return toRow(nextLine()); }
    /// The next line that is neither empty nor a comment.
    std::optional<std::string> nextDataLine();
    std::optional<qnTableRow> nextRow() { return toRow(nextDataLine()); }

    /// Whether the file was found whole, from its header to its END line. The rows of one that is not may be cut.
    bool isWhole() const { return m_whole; }

private:
    void initIndex();
    /// Names the file in the log if it is not a whole table.
    void reportDamage(const std::string& name, bool found, bool begins);
    std::optional<std::string> readLine();
    std::optional<std::string> nextLine();
    std::optional<qnTableRow> toRow(const std::optional<std::string>& line) const;

    std::string m_text;
    const char* m_next = nullptr; ///< Into m_text; null once nothing is left to read.
    std::vector<char> m_lineBuffer;
    std::string m_headerLine;
    qnHeaderIndex m_header;
    bool m_whole = false;
};
