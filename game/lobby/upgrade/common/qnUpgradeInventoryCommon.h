#pragma once

#include "game/lobby/upgrade/common/qnScrolledBoard.h"

#include <optional>
#include <vector>

class qnSprite;

/// A grid of cards, one for each id, in two rows that fill column by column. One cell is marked as selected.
class qnUpgradeInventoryCommon : public qnScrolledBoard {
public:
    static constexpr int NO_CELL = -1;

    /// Replaces the cells, and leaves none marked until `selectCell`.
    void initInventory(std::vector<int> ids);
    /// Draws the same ids afresh and selects the same cell again.
    void updateInventory();
    /// Tells the listener. An index outside the grid only takes the mark away.
    virtual void selectCell(int index);
    int getSelectedCell() const { return m_selectedCell; }
    int getCellCount() const { return static_cast<int>(m_ids.size()); }
    /// Nothing for an index outside the grid.
    std::optional<int> getId(int index) const;

protected:
    virtual qnSprite* makeCellBg(int id) const;
    /// Adds what lies on the card.
    virtual void initCell(qnSprite& /*cell*/, int /*id*/) const {}
    static void addEquippedMark(qnSprite& cell);

private:
    static rt::Vec2 getCellPos(int index);
    void onTap(rt::Vec2 point) override;

    std::vector<int> m_ids;
    std::vector<rt::Ref<qnSprite>> m_cells;
    int m_selectedCell = NO_CELL;
    rt::Ref<qnSprite> m_selectionMark;
};
