#pragma once

#include "tools/baker/support/Text.h"

namespace baker {

/// The columns of a source table.
struct Schema {
    struct Column {
        std::string name;
        std::string kind; ///< What its cells must hold; see Schema.cpp.
    };

    std::string name;
    std::string key; ///< What the game calls the id column.
    std::vector<Column> columns;

    bool has(std::string_view column) const { return std::ranges::count(columns, column, &Column::name) > 0; }
};

std::vector<Schema> getSchemas();

} // namespace baker
