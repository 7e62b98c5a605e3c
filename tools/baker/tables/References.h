#pragma once

#include "tools/baker/Catalog.h"
#include "tools/baker/tables/Table.h"

namespace baker {

/// Checks what the tables and cut-scenes name against what has been baked.
class References {
public:
    References(Bakery& bakery, const Catalog& catalog, const Tables& tables, const std::set<std::string>& strings)
        : m_bakery(bakery), m_catalog(catalog), m_tables(tables), m_strings(strings)
    {}

    void checkTables() const;
    void checkScene(const Element& root) const;

private:
    void checkCell(const std::string& kind, const Cell& cell, const Row& row) const;
    void checkName(std::string_view kind, const std::string& name, const Place& place) const;
    void checkState(const std::string& spriteId, const std::string& state, const Place& place) const;
    void checkFrames(const Cell& cell, const Row& row) const;
    void checkSpawns(const Cell& cell) const;
    void checkParameters() const;

    /// A list of groups whose entries each have a kind; the last group repeats.
    void checkList(const Cell& cell, const Row& row, const Words& lead, const Words& group) const;

    Bakery& m_bakery;
    const Catalog& m_catalog;
    const Tables& m_tables;
    const std::set<std::string>& m_strings;
};

/// The animation of a unit's attack, or null.
const Element* findAttack(const Row& unit, const Catalog& catalog);

/// Whether a stage may list the unit in its spawns.
bool canSpawn(const Row& unit);

} // namespace baker
