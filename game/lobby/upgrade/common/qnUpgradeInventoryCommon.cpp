/*
 * Lays out one card per id inside a scrolled board and turns taps into selections. initInventory
 * rebuilds the cells from scratch. A tap is matched against the same positions that placed the
 * cells and goes through the virtual selectCell, so a derived grid sees taps as well as calls from
 * code. Cell i belongs to id i, so m_cells and m_ids must stay in step.
 */
#include "game/lobby/upgrade/common/qnUpgradeInventoryCommon.h"

#include "game/data/Checked.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"

namespace {

constexpr int ROWS = 2;
constexpr rt::Vec2 CELL_SIZE{171, 207};
constexpr rt::Vec2 FIRST_CELL_INSET{12, 4};
constexpr float MARGIN = 10;
constexpr Placement SELECTION_MARK{.at = {-20, -20}, .anchor = rt::ANCHOR_BOTTOM_LEFT, .z = 10};
constexpr Placement EQUIPPED_MARK{.anchor = rt::ANCHOR_BOTTOM_LEFT, .z = 9};

} // namespace

void qnUpgradeInventoryCommon::initInventory(std::vector<int> ids)
{
    removeAllChildren();
    m_cells.clear();
    m_ids = std::move(ids);
    // Rounds up, so an odd count gets a last column that is half full: 5 ids give (5 + 1) / 2 = 3
    // columns.
    const int columns = (getCellCount() + ROWS - 1) / ROWS;
    resize(CELL_SIZE * uiScale() * rt::Vec2(columns, ROWS) + MARGIN);

    for (const int id : m_ids) {
        const rt::Vec2 corner = getCellPos(static_cast<int>(m_cells.size()));
        qnSprite* cell =
            place(*this, makeCellBg(id), {.at = corner, .anchor = rt::ANCHOR_BOTTOM_LEFT, .scale = uiScale()});
        initCell(*cell, id);
        m_cells.emplace_back(cell);
    }
}

void qnUpgradeInventoryCommon::updateInventory()
{
    initInventory(m_ids);
    selectCell(m_selectedCell);
}

void qnUpgradeInventoryCommon::selectCell(int index)
{
    if (m_selectionMark)
        m_selectionMark->removeFromParent();
    // m_selectedCell keeps its former value here, so a bad index does not make the grid forget its
    // selection.
    if (!isIndexOf(m_ids, index))
        return;
    m_selectedCell = index;
    tellListener(index);
    m_selectionMark = addSprite(*m_cells[static_cast<std::size_t>(index)], "effect_33", SELECTION_MARK);
}

std::optional<int> qnUpgradeInventoryCommon::getId(int index) const
{
    return isIndexOf(m_ids, index) ? std::optional(m_ids[static_cast<std::size_t>(index)]) : std::nullopt;
}

qnSprite* qnUpgradeInventoryCommon::makeCellBg(int) const
{
    return makeSprite("ui/cparts_0");
}

void qnUpgradeInventoryCommon::addEquippedMark(qnSprite& cell)
{
    addSprite(cell, "effect_34", EQUIPPED_MARK);
}

rt::Vec2 qnUpgradeInventoryCommon::getCellPos(int index)
{
    // y grows upwards, so the first row needs the higher offset. Index 3 is column 1, row 1, and
    // lands at (12 + 171, 4 + 0) before scaling; index 2 sits above it at y = 211.
    return (FIRST_CELL_INSET + CELL_SIZE * rt::Vec2(index / ROWS, ROWS - 1 - index % ROWS)) * uiScale();
}

void qnUpgradeInventoryCommon::onTap(rt::Vec2 point)
{
    for (int index = 0; index < getCellCount(); ++index) {
        if (rt::Rect{getCellPos(index), CELL_SIZE * uiScale()}.contains(point)) {
            playUiSound(UiSound::TAP);
            selectCell(index);
            return;
        }
    }
}
