/*
 * Leads the bot from one battle to the next, or to the upgrade windows, by pressing what a player
 * would press. Both journeys run inside persist(): each round reads the state afresh and takes at
 * most one step, so an unexpected message or a missed tap only costs another round. Leaving a
 * result and finding a region on the map are the two steps with choices of their own.
 */
#include "tools/pilot/campaign/Travel.h"

#include "engine/ui/qnWindowMap.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/scenes/story/qnCinemaSteps.h"
#include "game/ui/Layout.h"
#include "tools/pilot/Buttons.h"
#include "tools/pilot/campaign/Progress.h"

namespace pilot {
namespace {

constexpr rt::Vec2 INTO_MARKER{0, 20};
constexpr float DRAG_SHARE = 0.2f; ///< Of the window, to either side of its middle.
constexpr int MOST_DRAGS = 4;
constexpr double RESULT_SECONDS = 3.2; ///< A part that was found covers the result's menu for three.

void leaveResult(Hand& hand, int region)
{
    const int last = qnGame::getInstance()->getCurrentStageRegionId();
    // After region 12, region 13 is reached by the next button, 12 by retry, and 5 by way of home.
    // Home is also the way out when the shorter button does not show.
    if (!(region == last + 1 && hand.tryPress(Button::NEXT)) && !(region == last && hand.tryPress(Button::RETRY)))
        hand.tryPress(Button::HOME);
}

void pickOnMap(Hand& hand, int region)
{
    if (region == progress().progressRegion) {
        hand.tryPress(Button::QUICK_START);
        return;
    }
    const qnRegionData& row = qnRegionManager::getInstance()->getRegionData(region);
    const qnWindowMap& map = *g_windowForcinemaMoveMap;
    // Worked out anew at each use, because every drag moves the map. The table's y runs downward,
    // so it is taken from the map's height.
    const auto marker = [&] {
        return map.getScreenPosByMapPos(rt::Vec2(row.pos_x, map.getContentSize().y - row.pos_y) + INTO_MARKER);
    };
    // Toward the middle, and so out from under the buttons.
    const rt::Vec2 reach = windowSize() * DRAG_SHARE;
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        // The finger goes from one side of the middle to the other, twice the offset. In a window
        // 1000 wide, a marker 700 to the right gives an offset of 200 and so a drag of 400 to the
        // left.
        const rt::Vec2 offset = glm::clamp(marker() - windowCentre(), -reach, reach);
        if (offset != marker() - windowCentre())
            hand.drag(windowCentre() + offset, windowCentre() - offset);
    }
    hand.tap(marker());
}

} // namespace

void travelToRegion(Hand& hand, int region)
{
    Pilot& pilot = hand.pilot();
    persist(pilot, "reach region " + std::to_string(region), [&] {
        const std::string state = pilot.state();
        // The home button marks the result's menu, so a battle without it is under way. This comes
        // before reading messages, which leaves a talk at the start of the battle untouched.
        if (state == StateName::GAME && !pilot.screen().hasSprite(Button::HOME))
            return true;
        if (hand.readMessage())
            return false;
        if (state == StateName::GAME)
            leaveResult(hand, region);
        else if (state == StateName::MAIN)
            hand.tryPress(Button::WORLD_MAP);
        else if (state == StateName::MAIN_MAP)
            pickOnMap(hand, region);
        return false;
    });
}

bool travelToUpgrades(Hand& hand)
{
    Pilot& pilot = hand.pilot();
    bool sawEnding = false;
    persist(pilot, "reach the upgrade windows", [&] {
        if (pilot.state() == StateName::ENDING) {
            sawEnding = true;
            hand.tap(windowCentre());
            return false;
        }
        if (pilot.screen().hasSprite(Button::HOME))
            pilot.wait(RESULT_SECONDS);
        if (hand.readMessage())
            return false;
        // Looked for before home is pressed, so that a screen which already offers the upgrades
        // ends the journey.
        if (pilot.screen().hasSprite(Button::UPGRADES))
            return true;
        hand.tryPress(Button::HOME);
        return false;
    });
    return sawEnding;
}

} // namespace pilot
