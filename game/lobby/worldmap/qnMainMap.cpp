/*
 * Shows the world map with a marker for each listed region and starts the stage of the one that is
 * tapped. initMainMap builds the picture, the markers and the tutorials in that order, and update
 * then keeps things current from frame to frame. onClicked tries the region markers, the deep
 * dungeon, the achievement spot and the mini regions in turn. m_markers links these steps:
 * initRegion fills it, clickRegion searches it, and startGame takes an index into it, even when
 * that index has waited for a popup's answer.
 */
#include "game/lobby/worldmap/qnMainMap.h"

#include "engine/core/qnLogger.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

#include <algorithm>

namespace {

// Map points, from the picture's bottom-left corner.
constexpr rt::Vec2 DEEP_DUNGEON_PLACE{984, 1220};
constexpr qnRect<float> ACHIEVEMENT_SPOT{374, 502, 462, 758};

// From the place of what they belong to.
constexpr qnRect<float> MARKER_TAP_AREA{-30, -10, 30, 50};
constexpr qnRect<float> DEEP_DUNGEON_TAP_AREA{-50, -100, 50, 100};
constexpr rt::Vec2 POINTER_OFFSET{0, 50};
/// What the map's picture paints with each marker: the stone that it stands on, and under it the plate with the
/// region's number. Every tenth region's stone is larger.
constexpr rt::Rect PAINTED_STOP{{-31, -33}, {62, 48}};
constexpr rt::Rect PAINTED_GREAT_STOP{{-38, -33}, {76, 51}};
constexpr int GREAT_STOP_EVERY = 10;
constexpr rt::Vec2 MINI_REGION_ARROW_OFFSET{0, 70};

constexpr int FIRST_MARKER_Z = 1000; ///< Each later marker lies behind the one before it.
// One above the first marker, which is the frontmost, so no marker covers the pointer.
constexpr int POINTER_Z = 1001;
constexpr const char* CLEARED_MARKER = "wmapnpc_8";
constexpr const char* POINTER_EFFECT = "effect_45";

const qnRegionData& getRegion(int id)
{
    return qnRegionManager::getInstance()->getRegionData(id);
}

void beginSecondEpisodeIfDue()
{
    // The second test makes the step happen once. If the first episode ended at region 100,
    // progress of 100 becomes 101 and is saved; on the next visit 101 > 100 returns early and
    // later progress is left alone.
    if (getCurrentEpisodeModeByCurrentProgress() != Episode::Second ||
        progress().progressRegion > EPISODE_1_LAST_REGION)
        return;
    progress().progressRegion = EPISODE_1_LAST_REGION + 1;
    qnSave::getInstance()->saveGame();
}

} // namespace

void qnMainMap::initMainMap()
{
    qnScreenNotificationManager::getInstance()->clearNotification();
    // The deep dungeon appears once the second episode's last region is cleared. The pointer, the
    // tutorial and the tap handling all go by this flag.
    m_showsDeepDungeon = progress().isClearedRegion(EPISODE_2_LAST_REGION);
    // Has to precede the picture and the markers, since both are chosen by progressRegion.
    beginSecondEpisodeIfDue();
    initPicture();
    initRegion();
    setReceiveEvent();
    m_miniRegions.initMiniRegion();
    initTutorial();
    scheduleUpdate();
}

void qnMainMap::resetZoom()
{
    setScale(m_maxScale);
    updateScreenMaxMoveRect();
}

void qnMainMap::initPicture()
{
    auto* content = rt::make<rt::Layer>();
    const std::string& pictureId = getRegion(progress().progressRegion).map;
    content->setContentSize(addSprite(*content, pictureId, {.anchor = rt::ANCHOR_BOTTOM_LEFT})->getContentSize());
    initMap(content, 0);
}

void qnMainMap::initRegion()
{
    const int currentId = progress().progressRegion;
    for (const int id : qnRegionManager::getInstance()->getRegionIdListByProgressRegion(currentId)) {
        const qnRegionData& region = getRegion(id);
        // Region data counts y down from the top, and the map counts up from the bottom: on a map
        // 1600 high, a pos_y of 300 becomes 1300.
        const rt::Vec2 position{region.pos_x, getContentSize().y - region.pos_y};
        const bool cleared = progress().isClearedRegion(id);
        if (!cleared)
            qnLogger::log(LogLevel::Trace, "region %d not cleared", id);
        // The depth falls by one with each marker: 1000, 999, 998. Region 20 is kept clear of the
        // HUD with the larger painted stone, region 21 with the ordinary one.
        keepOutFromUnderHud(*addSprite(*this, cleared ? CLEARED_MARKER : region.stage_icon,
                                       {.at = position, .z = FIRST_MARKER_Z - static_cast<int>(m_markers.size())}),
                            id % GREAT_STOP_EVERY == 0 ? PAINTED_GREAT_STOP : PAINTED_STOP);
        // Stored in drawing order. Where two tap areas overlap, the search in clickRegion finds
        // the earlier marker, which is also the one in front.
        m_markers.push_back({id, position});
    }

    const auto current = std::ranges::find(m_markers, currentId, &Marker::regionId);
    // An open deep dungeon takes the pointer and the view even if the current region has a marker.
    // If neither applies, no pointer is added.
    if (m_showsDeepDungeon) {
        addEffect(*this, POINTER_EFFECT, {.at = DEEP_DUNGEON_PLACE, .z = POINTER_Z});
        centerMap(DEEP_DUNGEON_PLACE);
    } else if (current != m_markers.end()) {
        addEffect(*this, POINTER_EFFECT, {.at = current->place + POINTER_OFFSET, .z = POINTER_Z});
        centerMap(current->place);
    }
    settleClearOfHud();
}

void qnMainMap::initTutorial()
{
    const qnSave& save = *qnSave::getInstance();
    qnTutorial& tutorial = *qnTutorial::getInstance();
    if (!save.isCompleteTutorial(Tutorial::MiniRegion) && save.isOpenedMiniRegion(MiniRegion::First)) {
        tutorial.showTutorial(getParent(), Tutorial::MiniRegion, this);
        // The arrow is a child of the map's parent, so it does not move with the map and update
        // has to aim it again. The deep dungeon's hand below is on the map itself and needs no
        // such care.
        m_miniRegionArrow = addSprite(*getParent(), HAND_ARROW_SPRITE, {.z = ZOrder::HAND_ARROW});
        // The hand stands at the side road's sign, and the box that covered it would hide both.
        markSight(m_miniRegionArrow.get(), Sight::MiniRegion);
        aimMiniRegionArrow();
    }
    if (!save.isCompleteTutorial(Tutorial::WorldMap) && m_showsDeepDungeon) {
        tutorial.showTutorial(getParent(), Tutorial::WorldMap, this);
        markSight(addSprite(*this, HAND_ARROW_SPRITE, {.at = DEEP_DUNGEON_PLACE, .z = ZOrder::HAND_ARROW}),
                  Sight::DeepDungeon);
    }
}

void qnMainMap::aimMiniRegionArrow()
{
    const rt::Vec2 target = qnMiniRegions::getPlace(MiniRegion::First) + MINI_REGION_ARROW_OFFSET;
    // There is no arrow unless the mini-region tutorial was started.
    if (m_miniRegionArrow)
        m_miniRegionArrow->setPosition(getScreenPosByMapPos(target));
}

void qnMainMap::prepareTalk(int talkId)
{
    // Also after a cut-scene, which has panned the map elsewhere.
    if (talkId == Tutorial::MiniRegion)
        centerMap(qnMiniRegions::getPlace(MiniRegion::First));
    else if (talkId == Tutorial::WorldMap)
        centerMap(DEEP_DUNGEON_PLACE);
    settleClearOfHud();
}

void qnMainMap::endTalk(int talkId)
{
    if (talkId == Tutorial::MiniRegion && m_miniRegionArrow)
        m_miniRegionArrow->removeFromParent();
}

void qnMainMap::update(float dt)
{
    // The scene before this one has gone by now, so its textures are unused.
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        rt::director().textures().removeUnused();
        return;
    }
    qnScreenNotificationManager::getInstance()->update(dt);
    qnGame::getInstance()->checkRestoreHealth(getParent());
    m_miniRegions.update();
    // The map is moved clear of the HUD before the arrow is aimed, or the arrow would point to
    // where the map was a moment ago.
    placeClearOfHud();
    aimMiniRegionArrow();
}

void qnMainMap::onClicked(rt::Vec2 position)
{
    // A marker comes first, so a tap that it takes does not reach anything else at that point.
    if (clickRegion(position))
        return;
    if (m_showsDeepDungeon && DEEP_DUNGEON_TAP_AREA.contains(position - DEEP_DUNGEON_PLACE)) {
        playUiSound(UiSound::TAP);
        qnGame::getInstance()->startStage(StageId::DEEP_DUNGEON, NO_REGION);
        return;
    }
    // Goes on without returning, so a tap on this spot still reaches the mini regions.
    if (ACHIEVEMENT_SPOT.contains(position))
        qnGame::getInstance()->unlockAchievement(Achievement::SecretSpot);
    qnMiniRegions::onClicked(position);
}

bool qnMainMap::clickRegion(rt::Vec2 position)
{
    // The area is measured from each marker's place. With a marker at {500, 200}, a tap at {510,
    // 240} lies at {10, 40} and hits; one at {510, 255} lies at {10, 55}, beyond the edge at 50,
    // and misses.
    const auto marker = std::ranges::find_if(
        m_markers, [position](const Marker& each) { return MARKER_TAP_AREA.contains(position - each.place); });
    const int index = marker == m_markers.end() ? -1 : static_cast<int>(marker - m_markers.begin());
    qnLogger::log(LogLevel::Debug, "clickedRegion = %d", index);
    if (index < 0)
        return false;

    // Kept for clickPopupWindow, because the answer to the weak-castle question comes after this
    // method has returned.
    m_tappedIndex = static_cast<std::size_t>(index);
    const bool locked = progress().progressRegion < marker->regionId;
    // A locked region is refused whatever the castle's state.
    if (locked || qnGame::getInstance()->checkTowerStateForStartGame(getParent(), this, m_weakCastleQuestion))
        startGame(m_tappedIndex);
    // True even if the region was refused or a question is pending, so the same tap does not also
    // trigger something under the marker.
    return true;
}

void qnMainMap::clickPopupWindow(int popupId, int button, void* /*data*/)
{
    // Any other popup or answer leaves the player on the map.
    if (popupId == m_weakCastleQuestion && button == PopupAnswer::Ok)
        startGame(m_tappedIndex);
}

void qnMainMap::startGame(std::size_t regionIndex) const
{
    const int id = m_markers[regionIndex].regionId;
    // Regions up to the current one can be played again: with progress at 12, regions 12 and below
    // start, and 13 is refused.
    const bool reached = id <= progress().progressRegion;
    playUiSound(reached ? UiSound::TAP : UiSound::REFUSED);
    if (reached)
        qnGame::getInstance()->startStage(getRegion(id).stage_id, id);
}
