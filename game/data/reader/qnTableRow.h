#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The positions of a table's columns, by their names in its first line.
using qnHeaderIndex = std::map<std::string, int, std::less<>>;

/// One cell of a table, read as whatever its column holds.
class qnTableCell {
public:
    explicit qnTableCell(const std::string& text) : m_text(text) {}

    const std::string& text() const { return m_text; }
    int integer() const;
    float real() const;
    int integerOr(int whenEmpty) const { return m_text.empty() ? whenEmpty : integer(); }
    float realOr(float whenEmpty) const { return m_text.empty() ? whenEmpty : real(); }
    /// A real number that is written in percent.
    float percent() const;
    bool flag() const { return m_text == "1"; }
    /// The values between the semicolons.
    std::vector<std::string> list() const;
    std::vector<int> integers() const;

private:
    const std::string& m_text;
};

/// The cells of one line of a table. Those that a short line lacks are empty.
class qnTableRow {
public:
    qnTableRow(const std::string& line, const qnHeaderIndex& header);

    int size() const { return static_cast<int>(m_cells.size()); }
    qnTableCell at(int position) const;
    /// A name that the header lacks gives the row's first cell.
    qnTableCell operator[](std::string_view column) const;

private:
    std::vector<std::string> m_cells;
    const qnHeaderIndex& m_header;
};
