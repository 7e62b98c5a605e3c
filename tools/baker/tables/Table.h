#pragma once

#include "tools/baker/support/Bakery.h"
#include "tools/baker/tables/Schema.h"

namespace baker {

struct Cell {
    std::string text;
    Place place;
};

/// A row with its ranges, likes, defaults and formulas worked out. Empty cells are left out.
struct Row {
    std::string id;
    Place place;
    std::map<std::string, Cell> cells;

    std::string get(const std::string& column) const
    {
        const auto cell = cells.find(column);
        return cell == cells.end() ? "" : cell->second.text;
    }
};

struct Table {
    Schema schema;
    std::vector<Row> rows; ///< By number when all ids are numbers, or else as the sources name them.

    const Row* find(const std::string& id) const
    {
        const auto row = std::ranges::find(rows, id, &Row::id);
        return row == rows.end() ? nullptr : &*row;
    }
};

using Tables = std::map<std::string, Table>;

/// Reads and merges the source files of a table.
Table readTable(const Schema& schema, const Words& files, Bakery& bakery);

} // namespace baker
