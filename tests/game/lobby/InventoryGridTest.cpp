/*
 * Checks the layout and the selection of the inventory grid. The fixture puts one grid into the
 * scene and gives it a listener that records the selected cells. The tests fill the grid with ids,
 * then compare the positions of its child sprites, count the selection marks in its tree and read
 * what the listener was told.
 */
#include "game/lobby/upgrade/common/qnUpgradeInventoryCommon.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr rt::Vec2 CELL{171, 207};

class Listener : public qnInventoryListener {
public:
    void selectInventory(rt::Node&, int cell) override { cells.push_back(cell); }
    std::vector<int> cells;
};

class InventoryGridTest : public UiTest {
protected:
    InventoryGridTest()
    {
        grid->setListener(&listener);
        scene().addChild(grid);
    }

    std::vector<qnSprite*> cells() const
    {
        std::vector<qnSprite*> found;
        for (rt::Node* child : grid->getChildren())
            found.push_back(dynamic_cast<qnSprite*>(child));
        return found;
    }
    int marks() const
    {
        // Searches the whole tree below the grid, so a mark is counted wherever it hangs.
        return static_cast<int>(
            std::ranges::count(findAll<qnSprite>(*grid), std::string("effect_33"), &qnSprite::getSpriteName));
    }

    Listener listener;
    rt::Ref<qnUpgradeInventoryCommon> grid = rt::make<qnUpgradeInventoryCommon>();
};

TEST_F(InventoryGridTest, FillsEachColumnFromTheTopAndLeavesTheRoomOfOneForNone)
{
    const float s = uiScale();
    grid->initInventory({40, 41, 42, 43, 44});
    // Two rows make five items three columns wide. The margin of 10 is added after scaling and
    // does not grow with it.
    EXPECT_EQ(grid->getContentSize(), rt::Vec2(CELL.x * s * 3 + 10, CELL.y * s * 2 + 10));
    const std::vector<qnSprite*> placed = cells();
    ASSERT_EQ(placed.size(), 5U);
    const struct {
        // The corners are unscaled and y points up: cell 0 is on top, cell 1 below it, and cell 3
        // is the lower one of the second column.
        std::size_t cell;
        rt::Vec2 corner;
    } cases[] = {{0, {12, 4 + CELL.y}}, {1, {12, 4}}, {3, {12 + CELL.x, 4}}, {4, {12 + 2 * CELL.x, 4 + CELL.y}}};
    for (const auto& each : cases)
        EXPECT_EQ(placed[each.cell]->getPosition(), each.corner * s) << "cell " << each.cell;

    grid->initInventory({});
    // With no items the columns go, but the height of two rows stays.
    EXPECT_EQ(grid->getContentSize(), rt::Vec2(10, CELL.y * s * 2 + 10));
    EXPECT_THAT(cells(), IsEmpty());
    grid->selectCell(0);
    EXPECT_THAT(listener.cells, IsEmpty());
}

TEST_F(InventoryGridTest, KeepsOneMarkAndItsSelectionThroughARedraw)
{
    grid->initInventory({7, 8, 9});
    grid->selectCell(2);
    grid->selectCell(1);
    EXPECT_EQ(marks(), 1);

    // A cell outside the grid removes the mark but leaves the selected cell at 1, which is what
    // the redraw below marks again.
    for (const int outside : {-1, 3}) {
        grid->selectCell(outside);
        EXPECT_EQ(marks(), 0) << outside;
        EXPECT_EQ(grid->getSelectedCell(), 1) << outside;
    }

    grid->updateInventory();
    EXPECT_EQ(marks(), 1);
    // The redraw tells the listener about cell 1 a second time; the cells outside never reach it.
    EXPECT_THAT(listener.cells, ElementsAre(2, 1, 1));
    EXPECT_EQ(grid->getId(1), 8);
    EXPECT_EQ(grid->getId(3), std::nullopt);
}

} // namespace
