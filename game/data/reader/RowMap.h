#pragma once

#include <map>
#include <string>

/// The rows of a table by their id.
template <class Row, class Id = std::string>
using RowMap = std::map<Id, Row, std::less<>>;

/// The row of that id, or one that holds the defaults.
template <class Row, class Id, class Key>
const Row& findRow(const RowMap<Row, Id>& rows, const Key& id)
{
    static const Row EMPTY_ROW;
    const auto found = rows.find(id);
    return found != rows.end() ? found->second : EMPTY_ROW;
}
