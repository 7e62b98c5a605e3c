#pragma once

#include "tools/baker/support/Bakery.h"
#include "tools/baker/support/Element.h"

namespace baker {

/// Every baked sprite and map by id, as the records of the resource files.
class Catalog {
public:
    /// Resolves the aliases, and reports ids made twice and references that lead nowhere.
    Catalog(std::vector<Element> records, Report& report);

    /// In the order of the sources.
    const std::vector<Element>& records() const { return m_records; }

    const Element* find(const std::string& id) const;

    /// The sprite that a state list shows in a state, or null.
    const Element* findState(const Element& list, const std::string& state) const;

    /// Adds the resource files that the game loads at its start to the pack.
    void writeResourceFiles(const Words& sounds, Bakery& bakery) const;

private:
    void resolveAlias(Element& alias, Report& report);
    void checkChildren(const Element& record, Report& report) const;
    bool holdsItself(const Element& record, int depth) const;

    std::vector<Element> m_records;
    std::map<std::string, std::size_t> m_indexOf;
};

} // namespace baker
