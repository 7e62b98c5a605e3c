#pragma once

#include "engine/core/qnTypes.h"
#include "game/battle/qnBattleTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

class qnDefaultObject;
class qnUnitGrid;

/// A unit's entry in a qnUnitGrid. The unit holds it, tells it of every change of its position, scale or sprite, and
/// leaves the grid when it is destroyed.
class qnGridPlace {
public:
    qnGridPlace() = default;
    qnGridPlace(const qnGridPlace&) = delete;
    qnGridPlace& operator=(const qnGridPlace&) = delete;
    ~qnGridPlace() { leave(); }

    void moved();
    /// Its sprite, and so how far its collision rectangle can reach, has changed.
    void reshaped();
    void leave();

private:
    friend class qnUnitGrid;

    qnUnitGrid* m_grid = nullptr;
    std::uint32_t m_slot = 0;
};

/// The units of a battle by where they stand, in square cells, so that a search tests only those near the place that it
/// asks about. A unit is listed in every cell that its collision rectangle could reach at its present position and
/// scale, whatever state, frame or flip its sprite shows, and it is listed anew whenever one of those changes. So every
/// unit that a search of a box would take is among those that the grid gives for the box. A unit whose reach is not
/// known is given for every box.
class qnUnitGrid {
public:
    static constexpr float CELL_SIZE = 32;
    /// Rows beyond the top or the bottom one fall into it, and columns beyond the outermost ones into those.
    static constexpr int ROWS = 32;
    static constexpr int FIRST_COLUMN = -128;
    static constexpr int LAST_COLUMN = 2047;

    qnUnitGrid() = default;
    qnUnitGrid(const qnUnitGrid&) = delete;
    qnUnitGrid& operator=(const qnUnitGrid&) = delete;
    ~qnUnitGrid();

    /// A unit enters behind all others in the order of all units.
    void add(qnDefaultObject& unit);
    void remove(qnDefaultObject& unit);
    /// Places the unit at `rank` in the order of that faction's list, or takes it off every faction list for Any.
    void setFactionRank(qnDefaultObject& unit, Faction faction, int rank);

    /// The units that could be found in the box, edges included, last first: in the order of all units for Any, and
    /// otherwise only those of that faction's list, in its order. Fails, and gives nothing, when the box spans more
    /// cells than `walkCost` or its cells hold more entries, or when it is not finite; the caller then walks its list.
    bool gather(const qnRect<float>& box, Faction list, std::size_t walkCost,
                std::vector<qnDefaultObject*>& found) const;

private:
    friend class qnGridPlace;

    /// Columns, then rows, both ends included. The cells of a unit that is given for every box are empty.
    struct Cells {
        int left = 0;
        int right = -1;
        int bottom = 0;
        int top = -1;

        bool isEmpty() const { return left > right; }
        std::size_t count() const;
        bool operator==(const Cells&) const = default;
    };

    struct Entry {
        qnDefaultObject* unit = nullptr; ///< Null while the slot is free.
        std::optional<rt::Vec2> reach;   ///< At scale 1.
        qnRect<float> box{};             ///< Where the collision rectangle can be.
        Cells cells;
        bool everywhere = false;
        Faction faction = Faction::Any;
        int factionRank = 0;
        std::uint64_t order = 0;
        mutable std::uint64_t stamp = 0; ///< The last gathering that looked at it.
    };

    void place(std::uint32_t slot);
    void reshape(std::uint32_t slot);
    void release(std::uint32_t slot);
    Cells getCells(const qnRect<float>& box) const;
    /// Grows the columns to hold those cells.
    void reserve(const Cells& cells);
    Cells clip(const Cells& cells) const;
    std::vector<std::uint32_t>& getCell(int column, int row);
    const std::vector<std::uint32_t>& getCell(int column, int row) const;
    void list(const Cells& cells, std::uint32_t slot);
    void unlist(const Cells& cells, std::uint32_t slot);

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<std::vector<std::uint32_t>> m_cells; ///< Column by column, from m_firstColumn on.
    int m_firstColumn = 0;
    int m_columnCount = 0;
    std::vector<std::uint32_t> m_everywhere;
    /// The rank in the list searched, and the slot, of each entry that a gathering takes.
    mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> m_taken;
    std::uint64_t m_nextOrder = 0;
    mutable std::uint64_t m_stamp = 0;
};
