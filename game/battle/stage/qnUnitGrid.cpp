/*
 * Keeps units in lists by square cell so that a box search looks at few of them. A unit's
 * qnGridPlace reports its changes: reshape refreshes the cached reach and then calls place, which
 * computes the box and relists the unit if its cells differ. Entries live in slots that are
 * reused, and cells hold slot numbers rather than pointers. A unit without a usable box sits in a
 * separate list that each successful search includes. Gathering collects candidates from the
 * cells, drops repeats by a stamp and sorts them into list order.
 */
#include "game/battle/stage/qnUnitGrid.h"

#include "game/battle/unit/qnDefaultObject.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// More than the rounding of any sum of a position and a reach can add to it, as a share of their size, and at least
/// a point.
constexpr float ROUNDING_SHARE = 1.0f / 65536;
constexpr float LEAST_SLACK = 1;

bool isFinite(const qnRect<float>& box)
{
    return std::isfinite(box.x1) && std::isfinite(box.y1) && std::isfinite(box.x2) && std::isfinite(box.y2);
}

/// The box with its corners in order, and a little more, so that no rounding of a rectangle within it lets that out.
qnRect<float> widen(const qnRect<float>& box)
{
    const rt::Vec2 low = glm::min(rt::Vec2{box.x1, box.y1}, rt::Vec2{box.x2, box.y2});
    const rt::Vec2 high = glm::max(rt::Vec2{box.x1, box.y1}, rt::Vec2{box.x2, box.y2});
    // The slack is taken per axis from the larger corner: at a coordinate of 32768 it is 1 + 0.5 =
    // 1.5.
    const rt::Vec2 slack = rt::Vec2(LEAST_SLACK) + glm::max(glm::abs(low), glm::abs(high)) * ROUNDING_SHARE;
    return {low.x - slack.x, low.y - slack.y, high.x + slack.x, high.y + slack.y};
}

/// Edges included, unlike qnRect::overlaps.
bool meets(const qnRect<float>& a, const qnRect<float>& b)
{
    return a.x1 <= b.x2 && a.x2 >= b.x1 && a.y1 <= b.y2 && a.y2 >= b.y1;
}

// Takes finite coordinates only. Rounding down keeps negative ones apart from cell 0: -1 gives -1,
// where a plain cast would give 0. Clamping happens before the cast because converting a float
// beyond the range of int is undefined.
int getCellIndex(float coordinate, int first, int last)
{
    const float index = std::floor(coordinate / qnUnitGrid::CELL_SIZE);
    return static_cast<int>(std::clamp(index, static_cast<float>(first), static_cast<float>(last)));
}

// The last element fills the gap, which avoids shifting but loses the order; gather sorts its
// result anyway. The slot must be in the list.
void eraseSlot(std::vector<std::uint32_t>& slots, std::uint32_t slot)
{
    const auto found = std::ranges::find(slots, slot);
    *found = slots.back();
    slots.pop_back();
}

} // namespace

// The cached reach stays in use, so a change of sprite needs reshaped() instead.
void qnGridPlace::moved()
{
    if (m_grid)
        m_grid->place(m_slot);
}

void qnGridPlace::reshaped()
{
    if (m_grid)
        m_grid->reshape(m_slot);
}

// The release clears m_grid, so leaving twice does nothing the second time.
void qnGridPlace::leave()
{
    if (m_grid)
        m_grid->release(m_slot);
}

std::size_t qnUnitGrid::Cells::count() const
{
    if (isEmpty() || bottom > top)
        return 0;
    // Both ends are included: columns 2 to 4 and rows 0 to 1 make 3 * 2 = 6 cells.
    return static_cast<std::size_t>(right - left + 1) * static_cast<std::size_t>(top - bottom + 1);
}

// Units may outlive the grid, and their places would call into it on destruction if the pointer
// stayed.
qnUnitGrid::~qnUnitGrid()
{
    for (const Entry& entry : m_entries) {
        if (entry.unit)
            entry.unit->getGridPlace().m_grid = nullptr;
    }
}

void qnUnitGrid::add(qnDefaultObject& unit)
{
    qnGridPlace& place = unit.getGridPlace();
    // A unit belongs to one grid at a time. Adding it again to the same grid moves it to the end
    // of the order.
    if (place.m_grid)
        place.leave();
    std::uint32_t slot = 0;
    if (m_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(m_entries.size());
        m_entries.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    // The fresh entry has empty cells, so the first place() finds nothing to unlist.
    m_entries[slot] = {.unit = &unit, .order = m_nextOrder++};
    place.m_grid = this;
    place.m_slot = slot;
    reshape(slot);
}

void qnUnitGrid::remove(qnDefaultObject& unit)
{
    const qnGridPlace& place = unit.getGridPlace();
    if (place.m_grid == this)
        release(place.m_slot);
}

// Touches no cell, since gather reads faction and rank from the entry. A unit outside this grid is
// ignored.
void qnUnitGrid::setFactionRank(qnDefaultObject& unit, Faction faction, int rank)
{
    const qnGridPlace& place = unit.getGridPlace();
    if (place.m_grid != this)
        return;
    Entry& entry = m_entries[place.m_slot];
    entry.faction = faction;
    entry.factionRank = rank;
}

bool qnUnitGrid::gather(const qnRect<float>& box, Faction list, std::size_t walkCost,
                        std::vector<qnDefaultObject*>& found) const
{
    found.clear();
    const qnRect<float> wide = widen(box);
    if (!isFinite(wide))
        return false;
    const Cells cells = clip(getCells(wide));
    // Tested before any cell is visited, so a huge box costs nothing more than this.
    if (cells.count() > walkCost)
        return false;
    // A unit is counted once for each cell that lists it, so this is the number of looks needed,
    // not of units.
    std::size_t entries = m_everywhere.size();
    for (int column = cells.left; column <= cells.right; ++column) {
        for (int row = cells.bottom; row <= cells.top; ++row)
            entries += getCell(column, row).size();
    }
    if (entries > walkCost)
        return false;

    // A new stamp marks all entries as unseen without a pass over them. Stamp and m_taken are
    // shared by all calls, so gatherings on one grid must not overlap.
    ++m_stamp;
    m_taken.clear();
    const auto consider = [&](std::uint32_t slot) {
        const Entry& entry = m_entries[slot];
        if (entry.stamp == m_stamp)
            return;
        entry.stamp = m_stamp;
        // Sharing a cell is not enough, as a cell is 32 wide; the boxes must meet too. Units
        // without a box skip that test but not the one for faction.
        if ((list == Faction::Any || entry.faction == list) && (entry.everywhere || meets(entry.box, wide)))
            m_taken.emplace_back(list == Faction::Any ? entry.order : static_cast<std::uint64_t>(entry.factionRank),
                                 slot);
    };
    for (int column = cells.left; column <= cells.right; ++column) {
        for (int row = cells.bottom; row <= cells.top; ++row) {
            for (const std::uint32_t slot : getCell(column, row))
                consider(slot);
        }
    }
    for (const std::uint32_t slot : m_everywhere)
        consider(slot);

    // The rank is read once for each entry, not at every comparison.
    std::ranges::sort(m_taken, std::ranges::greater{}, &std::pair<std::uint64_t, std::uint32_t>::first);
    for (const auto& [rank, slot] : m_taken)
        found.push_back(m_entries[slot].unit);
    return true;
}

void qnUnitGrid::place(std::uint32_t slot)
{
    Entry& entry = m_entries[slot];
    std::optional<qnRect<float>> box;
    if (entry.reach) {
        const rt::Vec2 pos = entry.unit->getPos();
        // The absolute value keeps the box in order when a negative scale mirrors the unit.
        // Position 100, reach 20 and scale -2 give 60 to 140 before widening.
        const rt::Vec2 reach = *entry.reach * std::abs(entry.unit->getScale());
        box = widen({pos.x - reach.x, pos.y - reach.y, pos.x + reach.x, pos.y + reach.y});
        if (!isFinite(*box))
            box.reset();
    }

    if (!box) {
        if (!entry.everywhere) {
            unlist(entry.cells, slot);
            // Emptied so that a later unlist does not look for the slot in cells it has left.
            entry.cells = {};
            entry.everywhere = true;
            m_everywhere.push_back(slot);
        }
        return;
    }
    if (entry.everywhere) {
        eraseSlot(m_everywhere, slot);
        entry.everywhere = false;
    }
    // Stored even if the cells stay the same, because gather compares against this box.
    entry.box = *box;
    const Cells cells = getCells(*box);
    if (cells == entry.cells)
        return;
    unlist(entry.cells, slot);
    list(cells, slot);
    entry.cells = cells;
}

void qnUnitGrid::reshape(std::uint32_t slot)
{
    Entry& entry = m_entries[slot];
    entry.reach = entry.unit->getCollisionReach();
    place(slot);
}

void qnUnitGrid::release(std::uint32_t slot)
{
    Entry& entry = m_entries[slot];
    if (entry.everywhere)
        eraseSlot(m_everywhere, slot);
    else
        unlist(entry.cells, slot);
    // Must come before the entry is cleared, which drops the unit pointer.
    entry.unit->getGridPlace().m_grid = nullptr;
    entry = {};
    m_freeSlots.push_back(slot);
}

qnUnitGrid::Cells qnUnitGrid::getCells(const qnRect<float>& box) const
{
    return {.left = getCellIndex(box.x1, FIRST_COLUMN, LAST_COLUMN),
            .right = getCellIndex(box.x2, FIRST_COLUMN, LAST_COLUMN),
            .bottom = getCellIndex(box.y1, 0, ROWS - 1),
            .top = getCellIndex(box.y2, 0, ROWS - 1)};
}

// Columns not yet reserved hold no units: with columns 3 to 7 held, 0 to 4 becomes 3 to 4. Rows
// need no cut, as each column has all of them.
qnUnitGrid::Cells qnUnitGrid::clip(const Cells& cells) const
{
    Cells clipped = cells;
    clipped.left = std::max(cells.left, m_firstColumn);
    clipped.right = std::min(cells.right, m_firstColumn + m_columnCount - 1);
    return clipped;
}

void qnUnitGrid::reserve(const Cells& cells)
{
    // Starting at the first unit's column avoids filling the stretch from 0.
    if (m_columnCount == 0)
        m_firstColumn = cells.left;
    if (cells.left < m_firstColumn) {
        const auto added = static_cast<std::size_t>(m_firstColumn - cells.left);
        // Cells are stored column by column, so whole columns go in front. With columns 5 to 7
        // held and 2 to 6 wanted, three are added and 2 to 7 are held.
        m_cells.insert(m_cells.begin(), added * ROWS, {});
        m_firstColumn = cells.left;
        m_columnCount += static_cast<int>(added);
    }
    if (cells.right >= m_firstColumn + m_columnCount) {
        m_columnCount = cells.right - m_firstColumn + 1;
        m_cells.resize(static_cast<std::size_t>(m_columnCount) * ROWS);
    }
}

// The column must be held already; list reserves and gather clips beforehand. With first column 5,
// column 7 and row 3 lead to 2 * 32 + 3 = 67.
std::vector<std::uint32_t>& qnUnitGrid::getCell(int column, int row)
{
    return m_cells[static_cast<std::size_t>(column - m_firstColumn) * ROWS + static_cast<std::size_t>(row)];
}

const std::vector<std::uint32_t>& qnUnitGrid::getCell(int column, int row) const
{
    return m_cells[static_cast<std::size_t>(column - m_firstColumn) * ROWS + static_cast<std::size_t>(row)];
}

void qnUnitGrid::list(const Cells& cells, std::uint32_t slot)
{
    // Empty cells must not reach reserve, where their left of 0 could stretch the columns.
    if (cells.count() == 0)
        return;
    reserve(cells);
    for (int column = cells.left; column <= cells.right; ++column) {
        for (int row = cells.bottom; row <= cells.top; ++row)
            getCell(column, row).push_back(slot);
    }
}

// Needs exactly the cells that the slot was listed in; empty ones end the loop at once.
void qnUnitGrid::unlist(const Cells& cells, std::uint32_t slot)
{
    for (int column = cells.left; column <= cells.right; ++column) {
        for (int row = cells.bottom; row <= cells.top; ++row)
            eraseSlot(getCell(column, row), slot);
    }
}
