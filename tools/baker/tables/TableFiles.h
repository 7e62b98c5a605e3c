#pragma once

#include "tools/baker/tables/Table.h"

namespace baker {

/// Enciphers a header and the lines of a table into the pack.
void writeTableFile(const std::string& name, const Words& header, const std::vector<Words>& lines, Pack& pack);

/// Lays the tables out as the game reads them.
void writeTables(const Tables& tables, Bakery& bakery);

} // namespace baker
