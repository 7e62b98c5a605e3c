/*
 * Drives a map of 1600 by 2000 with simulated fingers and checks panning, clicking, zooming and
 * limits. RecordingMap keeps the clicks and moves it is told of, while the map writes its position
 * and scale into record. The window is 960 by 640, which the expected limits follow from.
 */
#include "engine/ui/qnWindowMap.h"
#include "runtime/input/Input.h"
#include "tests/engine/EngineTest.h"

namespace {

class RecordingMap : public qnWindowMap {
public:
    RecordingMap() { m_reportPosition = true; }

    using qnWindowMap::m_limitPosition;
    std::vector<rt::Vec2> clicks;
    int moves = 0;

private:
    void onClicked(rt::Vec2 mapPosition) override { clicks.push_back(mapPosition); }
    void onMoved(rt::Vec2) override { ++moves; }
};

class MapView : public EngineTest {
protected:
    MapView()
    {
        auto* content = rt::make<rt::Node>();
        content->setContentSize({1600, 2000});
        map->setMapUpdateInfo(&record);
        map->initMap(content, 0);
        map->setReceiveEvent();
        map->setMapPosition({-200, -300});
        scene().addChild(map);
    }

    /// Moves the second of two fingers along a row, in small steps.
    void pinch(int fromGap, int toGap)
    {
        // The gaps must differ by a multiple of 10, or the loop never meets toGap.
        press({200, 300}, 0);
        press({200 + fromGap, 300}, 1);
        for (int gap = fromGap; gap != toGap; gap += toGap > gap ? 10 : -10)
            moveTo({200 + gap, 300}, 1);
        release({200 + toGap, 300}, 1);
        release({200, 300}, 0);
    }

    qnWindowMapUpdateData record;
    RecordingMap* map = rt::make<RecordingMap>();
};

TEST_F(MapView, SmallMovementStillClicksAtTheMapPosition)
{
    press({100, 100});
    moveTo({109, 100});
    release({109, 100});
    // 9 pixels are still a click: the map stays put, and the click is reported at 109 + 200 and
    // 100 + 300.
    EXPECT_THAT(map->getPosition(), isAt(-200, -300));
    EXPECT_EQ(map->moves, 1);
    EXPECT_THAT(map->clicks, testing::ElementsAre(isAt(309, 400)));
}

TEST_F(MapView, DragPansOncePastTheThresholdAndDoesNotClick)
{
    press({100, 100});
    moveTo({109, 100});
    moveTo({112, 96});
    release({112, 96});
    // Only the last movement, (3, -4), pans the map; the 9 pixels before the threshold are not
    // made up for.
    EXPECT_THAT(map->getPosition(), isAt(-197, -304));
    EXPECT_TRUE(map->clicks.empty());
}

TEST_F(MapView, PositionIsLimitedButReportedAsAskedFor)
{
    map->setMapPosition({50, -9000});
    // The lower limit is 640 - 2000 = -1360.
    EXPECT_THAT(map->getPosition(), isAt(0, -1360));
    EXPECT_THAT(rt::Vec2(record.x, record.y), isAt(50, -9000));

    map->m_limitPosition = false;
    map->setScale(2);
    map->centerMap({10, 20});
    EXPECT_THAT(map->getScreenPosByMapPos({10, 20}), isAt(480, 320));
}

TEST_F(MapView, PinchZoomsBetweenFillingTheWindowAndTheUiScale)
{
    pinch(500, 450);
    EXPECT_THAT(map->getScale(), testing::AllOf(testing::Gt(0.8f), testing::Lt(1)));
    pinch(500, 50);
    // The smallest scale is the one at which the map still fills the window: 960/1600 = 0.6, the
    // larger of the two ratios. The width then fits exactly, which leaves 0 as the only x.
    EXPECT_FLOAT_EQ(map->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(record.scale, 0.6f);
    EXPECT_NEAR(map->getPosition().x, 0, 0.01);
    pinch(50, 500);
    EXPECT_EQ(map->getScale(), 1);
    EXPECT_TRUE(map->clicks.empty());
}

TEST_F(MapView, CancelledTouchIsForgotten)
{
    press({100, 100}, 0);
    director.input().queueCancelAll();
    // If the first finger still counted, this one would begin a pinch and the scale would change.
    press({300, 300}, 1);
    moveTo({280, 300}, 1);
    EXPECT_THAT(map->getPosition(), isAt(-220, -300));
    EXPECT_EQ(map->getScale(), 1);
    EXPECT_TRUE(map->clicks.empty());
}

} // namespace
