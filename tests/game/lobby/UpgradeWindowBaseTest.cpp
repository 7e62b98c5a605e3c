/*
 * Checks what the upgrade windows share: the price rows, the delayed refresh and the places of the
 * buttons. RecordingWindow opens the protected members to the tests and notes the kind of each
 * refresh. The fixture initialises the window, adds it to the scene and then creates the
 * explanation panel, which the price tests search for icons and texts. Refresh requests take
 * effect only when a test steps the scene.
 */
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"
#include "tests/game/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingWindow : public qnWindowUpgradeCommon {
public:
    using qnWindowUpgradeCommon::addExplanationWindow;
    using qnWindowUpgradeCommon::getButtonPos;
    using qnWindowUpgradeCommon::initUpgradeWindow;
    using qnWindowUpgradeCommon::m_explanationBg;
    using qnWindowUpgradeCommon::updateRequireAsset;

    std::vector<int> refreshes;

private:
    void doRequireUpdateUpgradeWindow(int kind) override
    {
        refreshes.push_back(kind);
        // Asks for another refresh from inside the running one, so that the test can show that
        // such a request is dropped and the window does not refresh on every frame.
        requireUpdateUpgradeWindow(ButtonKind::Build);
    }
};

class UpgradeWindowBaseTest : public UiTest {
protected:
    static constexpr rt::Vec2 ORIGIN{100, 600};

    UpgradeWindowBaseTest()
    {
        window->initUpgradeWindow(ORIGIN, false);
        scene().addChild(window);
        window->addExplanationWindow(DEFAULT_POSITION, 18);
    }

    struct Row {
        std::string icon;
        float y;
    };
    std::vector<Row> iconRows() const
    {
        std::vector<Row> rows;
        // The panel may hold other sprites, so the rows are told apart by the prefix of their
        // icons. They keep the order of the tree.
        for (const qnSprite* sprite : findAll<qnSprite>(*window->m_explanationBg))
            if (sprite->getSpriteName().starts_with("ui/coldui_"))
                rows.push_back({sprite->getSpriteName(), sprite->getPosition().y});
        return rows;
    }

    rt::Ref<RecordingWindow> window = rt::make<RecordingWindow>();
};

TEST_F(UpgradeWindowBaseTest, APriceShowsItsFirstTwoResourcesInRowsFromTheTop)
{
    // Rows follow the order of the constructor's arguments and skip zeros. In the first case 5 and
    // 2 fill both rows, so the 7 is not shown. The cases share one window, which also proves that
    // an update clears the rows before it: the last price leaves none.
    const struct {
        qnGameResourceData price;
        std::vector<std::string> icons;
        std::vector<std::string> amounts;
    } cases[] = {
        {qnGameResourceData(0, 5, 2, 7), {"ui/coldui_2", "ui/coldui_0"}, {"5", "2"}},
        {qnGameResourceData(30, 0, 0, 4), {"ui/coldui_3", "ui/coldui_1"}, {"30", "4"}},
        {qnGameResourceData(0, 0, 0, 9), {"ui/coldui_1"}, {"9"}},
        {qnGameResourceData(), {}, {}},
    };
    for (const auto& each : cases) {
        window->updateRequireAsset(each.price);
        std::vector<std::string> icons;
        for (const Row& row : iconRows())
            icons.push_back(row.icon);
        EXPECT_EQ(icons, each.icons);
        EXPECT_EQ(textsOf(*window->m_explanationBg), each.amounts);
    }

    window->updateRequireAsset(qnGameResourceData(1, 1, 0, 0));
    const std::vector<Row> rows = iconRows();
    ASSERT_EQ(rows.size(), 2U);
    // The first row is the higher one, since y points up.
    EXPECT_EQ(rows[0].y - rows[1].y, 50);
}

TEST_F(UpgradeWindowBaseTest, RefreshesOnceOnTheNextFrameWithTheLaterKindUnlessASaleCameFirst)
{
    // Both requests come before the next frame and merge into one refresh of the later kind.
    window->requireUpdateUpgradeWindow(ButtonKind::Equip);
    window->requireUpdateUpgradeWindow(ButtonKind::Sell);
    EXPECT_THAT(window->refreshes, IsEmpty());
    step();
    EXPECT_THAT(window->refreshes, ElementsAre(ButtonKind::Sell));
    step(3);
    EXPECT_THAT(window->refreshes, ElementsAre(ButtonKind::Sell)) << "what the refresh asks for itself is dropped";

    // In this order the sale came first, and the later Equip does not replace it. The list still
    // holds the Sell from above, hence two entries.
    window->requireUpdateUpgradeWindow(ButtonKind::Sell);
    window->requireUpdateUpgradeWindow(ButtonKind::Equip);
    step();
    EXPECT_THAT(window->refreshes, ElementsAre(ButtonKind::Sell, ButtonKind::Sell))
        << "only the refresh of a sale lists the parts again";
}

TEST_F(UpgradeWindowBaseTest, OnlyRowsOfOneOrTwoButtonsHaveTheirOwnPlaces)
{
    const float s = uiScale();
    const struct {
        int index;
        int count;
        float x;
    } cases[] = {{0, 1, 678}, {0, 2, 593}, {1, 2, 767}, {2, 2, 0}, {0, 3, 0}, {2, 3, 0}, {0, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(window->getButtonPos(each.index, each.count), ORIGIN + rt::Vec2(each.x, -492) * s)
            << each.index << " of " << each.count;
    }
}

} // namespace
