/*
 * Runs one building plot of the home base: its picture, its timer, and what a click on it does.
 * The stage is read from the save, and the time left is worked out from stored start dates.
 * updateRegionBuilding refreshes the shared timer and completes work that is due; redraw then
 * builds the picture from stage and timer. Questions are answered later through clickPopupWindow,
 * and actions that change the plot end in commit, which saves and has the base set the plot up
 * again.
 */
#include "game/lobby/base/buildings/qnBuildingField.h"

#include "engine/util/qnLib.h"
#include "engine/util/qnNumbers.h"
#include "game/data/Saturate.h"
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/LessonSights.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/lobby/base/Prizes.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/base/buildings/qnUnderConstructionBuilding.h"
#include "game/lobby/base/buildings/qnWindowConstruction.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/lobby/hud/qnLayerTimeGuage.h"
#include "game/ui/Texts.h"

#include <algorithm>

namespace {

// The fields lie side by side on the base picture.
constexpr qnRect<float> FIRST_AREA{123, 608, 268, 768};

// From a field's bottom-left corner.
constexpr rt::Vec2 BUILDING_OFFSET{71, 50};
constexpr rt::Vec2 PRIZE_OFFSET{-6, 132};

// In a building.
constexpr rt::Vec2 READY_EFFECT_POS{60, 136};
constexpr rt::Vec2 GAUGE_POS{15, 140};
/// How far above the site the top of a building's timer lies, the pivots of the buildings allowed for.
constexpr float TIMER_REACH = 140;

// The shares of the construction time at which the site looks further on.
constexpr float WALLS_SHARE = 0.3f;
// From this share on, the site shows its last picture.
constexpr float ROOF_SHARE = 0.6f;
constexpr int WORKERS = 1;

constexpr int DESTROY_STONES = 15;
constexpr int DESTROY_PRISONERS = 20;
// Ten destroyed buildings make 100 percent.
constexpr int PERCENT_PER_DESTROYED = 10; ///< Of the achievement.

/// A surprise that is a resource: so many percent of the product of another building.
struct Windfall {
    int kind;
    int leastPercent;
    int mostPercent;
};
// The percents are limits for a roll, both included, applied to the normal product of that kind.
constexpr std::array<Windfall, 4> WINDFALLS{{{BuildingKind::Mine, 150, 400},
                                             {BuildingKind::Bank, 200, 1000},
                                             {BuildingKind::PowCamp, 150, 500},
                                             {BuildingKind::Alchemy, 100, 300}}};
constexpr int WINDFALL_PERCENT = 75;
constexpr int ITEM_PERCENT = 50; ///< Of the other surprises.

qnGame& game()
{
    return *qnGame::getInstance();
}

} // namespace

qnBuildingField::qnBuildingField(qnMainPost& base, int index) : m_base(base), m_index(index), m_area(FIRST_AREA)
{
    // Each field is 268 - 123 = 145 wide, so field 2 starts at 123 + 290 = 413.
    const float shift = FIRST_AREA.width() * static_cast<float>(index);
    m_area.x1 += shift;
    m_area.x2 += shift;
}

rt::Vec2 qnBuildingField::getSitePos() const
{
    return rt::Vec2(m_area.x1, m_area.y1) + BUILDING_OFFSET;
}

qnRect<float> qnBuildingField::getShownArea() const
{
    // The timer can stick out above the field: a bottom of 608 puts its top at 608 + 50 + 140 =
    // 798, above the field's own 768.
    return {m_area.x1, m_area.y1, m_area.x2, std::max(m_area.y2, getSitePos().y + TIMER_REACH)};
}

bool qnBuildingField::isFreeToBuild() const
{
    return save().isOpenedConstructField(m_index) && getStage() == Stage::Empty;
}

qnBuildingField::Stage qnBuildingField::getStage() const
{
    // The order of the checks matters: the constructed flag means something only when there is a
    // building, and the produced flag only when it is finished.
    if (getBuildingOnField(m_index) == BuildingKind::None)
        return Stage::Empty;
    if (!save().isRegionBuildingConstructed(m_index))
        return Stage::Constructing;
    return save().isRegionBuildingProduced(m_index) ? Stage::Ready : Stage::Producing;
}

void qnBuildingField::updateRegionBuilding()
{
    const Stage stage = getStage();
    // Neither stage has a clock running, so m_timer keeps its last values.
    if (stage == Stage::Empty || stage == Stage::Ready)
        return;

    const int kind = getBuildingOnField(m_index);
    const bool producing = stage == Stage::Producing;
    // Counting from a stored date makes the time spent away from the game count as well.
    m_timer.elapsed = getPassSecondsAfterDate(producing ? save().getRegionBuildingProduceStartDate(m_index)
                                                        : save().getRegionBuildingConstructStartDate(m_index));
    m_timer.total = producing ? getProduceTimeSec(kind) : getBuildingTimeSec(kind);
    // Saturates, because an extreme elapsed time could overflow a plain subtraction.
    m_timer.remaining = saturatedSubtract(m_timer.total, m_timer.elapsed);
    if (m_timer.remaining > 0) {
        if (m_gauge)
            m_gauge->updateTimeGuage(m_timer.elapsed);
        // Still running, so only the gauge moves; the picture is rebuilt at the next redraw.
        return;
    }

    if (producing)
        game().completeProduce(m_index);
    else
        game().completeConstructBuilding(m_index);
    // Completing the work has changed the stage in the save, so the old picture no longer fits.
    redraw();
    save().saveGame();
}

void qnBuildingField::redraw()
{
    // The gauge is a child of the building and leaves the scene with it. Both handles are cleared
    // before the early return below, so a locked field keeps no stale pointer.
    if (m_building)
        m_building->removeFromParent();
    m_building.reset();
    m_gauge.reset();
    if (!save().isOpenedConstructField(m_index))
        return;

    const rt::Vec2 at = getSitePos();
    const Stage stage = getStage();
    if (stage == Stage::Empty) {
        m_building = addEffect(m_base, "effect_38", {.at = at, .z = 1});
        markSight(m_building.get(), Sight::EmptyPlot);
    } else if (stage == Stage::Constructing) {
        drawSite(at);
    } else {
        const BuildingType& type = getBuildingType(getBuildingOnField(m_index));
        m_building = addSprite(m_base, type.sprite, {.at = at, .z = 1});
        // The gauge is left out when the timer has nothing remaining.
        if (stage == Stage::Ready)
            addSprite(*m_building, type.readyEffect, {.at = READY_EFFECT_POS, .z = 2});
        else if (m_timer.remaining > 0)
            addGauge();
    }
}

void qnBuildingField::drawSite(rt::Vec2 at)
{
    // Draws nothing while the timer holds no running construction. With at least 1 second
    // remaining and none negative elapsed, the total is at least 1, so the division below cannot
    // be by zero.
    if (m_timer.remaining < 1 || m_timer.elapsed < 0)
        return;
    const float share = static_cast<float>(m_timer.elapsed) / static_cast<float>(m_timer.total);
    // With 450 of 1000 seconds gone the share is 0.45, which picks the second picture.
    const char* sprite = share < WALLS_SHARE  ? "building/building_4"
                         : share < ROOF_SHARE ? "building/building_5"
                                              : "building/building_6";
    m_building = addSprite(m_base, sprite, {.at = at, .z = 1});
    place(*m_building, rt::make<qnUnderConstructionBuilding>(), {.z = 1})->initWorker(WORKERS);
    // Has to follow the creation of m_building, which becomes the gauge's parent.
    addGauge();
}

void qnBuildingField::addGauge()
{
    m_gauge = place(*m_building, rt::make<qnLayerTimeGuage>(), {.at = GAUGE_POS});
    m_gauge->initTimeGuage(m_timer.elapsed, m_timer.total);
    m_base.keepClearOfHud(*m_gauge);
}

void qnBuildingField::clickConstructField()
{
    if (save().isOpenedConstructField(m_index)) {
        clickBuilding();
        return;
    }
    // A locked field only explains what it takes to open it.
    tell(save().getRequireConstructFieldMessage(m_index));
    playUiSound(UiSound::REFUSED);
}

void qnBuildingField::clickBuilding()
{
    switch (getStage()) {
    case Stage::Empty:
        playUiSound(UiSound::TAP);
        qnWindowConstruction::make(*m_base.getParent(), ZOrder::WINDOW)->setSelectedField(&m_base, m_index);
        break;
    case Stage::Constructing:
        // The id is kept because the answer comes later and must be told apart from that of the
        // destroy question. The price shown is for the time left at the last update.
        m_quickPopupId = ask(getText("confirm_quick_construct", getRequireLifeStoneByRemainTimeSec(m_timer.remaining)));
        break;
    case Stage::Ready:
        getProduct();
        break;
    case Stage::Producing:
        m_destroyPopupId = ask(getText("confirm_destroy_region", DESTROY_STONES, DESTROY_PRISONERS));
        break;
    }
}

void qnBuildingField::clickPopupWindow(int popupId, int button, void*)
{
    // Any other answer leaves the building as it is.
    if (button != PopupAnswer::Ok)
        return;
    if (popupId == m_destroyPopupId)
        destroyBuilding();
    else if (popupId == m_quickPopupId)
        finishAtOnce();
}

void qnBuildingField::getProduct()
{
    const int kind = getBuildingOnField(m_index);
    if (kind == BuildingKind::Random)
        giveSurprise();
    else
        giveResource(getBuildingType(kind).product, getProductSizeWhenComplete(kind));
    // The next production starts only after the prize has been added, and the commit then saves
    // both together.
    game().startProduce(m_index);
    commit();
    playUiSound("sound/snd_building_item");
}

void qnBuildingField::giveResource(int resource, int amount)
{
    // Only changes the save in memory; getProduct commits it once the new production has started.
    save().addAsset(resource, amount);
    showResourcePrize(m_base, makeResourcePrize(resource, amount), rt::Vec2(m_area.x1, m_area.y1) + PRIZE_OFFSET,
                      ZOrder::POPUP);
}

void qnBuildingField::giveSurprise()
{
    if (!qnLib::isMatchProbability(WINDFALL_PERCENT)) {
        // These are the remaining 25 percent of the surprises, split evenly between items and
        // parts while the inventory has room. The template must reach at least the grade just
        // below the episode's highest, or grade 1.
        giveItemOrPartPrize(*m_base.getParent(), ITEM_PERCENT, std::max(getMaxPartsGradeByCurrentEpisode() - 1, 1));
        return;
    }
    const Windfall& windfall = WINDFALLS[static_cast<std::size_t>(qnLib::nextRandom(0, WINDFALLS.size() - 1))];
    // A product of 200 with a roll of 150 percent gives 30000 hundredths, so 300 are given. The
    // multiplication saturates in place of overflowing.
    const int hundredths = saturatedMultiply(getProductSizeWhenComplete(windfall.kind),
                                             qnLib::nextRandom(windfall.leastPercent, windfall.mostPercent));
    giveResource(getBuildingType(windfall.kind).product, truncateToInt(static_cast<float>(hundredths) * ONE_PERCENT));
}

void qnBuildingField::destroyBuilding()
{
    const bool hasStones = save().isCanUseAsset(Resource::Stone, DESTROY_STONES);
    // Both prices are checked before anything is taken, so a refusal costs nothing. When both are
    // lacking, the message names the stones.
    if (!hasStones || !save().isCanUseAsset(Resource::Prisoner, DESTROY_PRISONERS)) {
        tell(getText(hasStones ? "msg_lack_prisoner" : "msg_lack_stone"));
        return;
    }
    game().completeProduce(m_index); // Cancels the notification.
    save().setRegionBuildingConstructed(m_index, false);
    save().setRegionBuilding(m_index, BuildingKind::None);
    save().useAsset(Resource::Stone, DESTROY_STONES);
    save().useAsset(Resource::Prisoner, DESTROY_PRISONERS);
    // A reference into the save, so the new count is stored by the commit below.
    int& destroyed = save().getGameProgressDataRef().buildingRemoveCount;
    destroyed = saturatedAdd(destroyed, 1);
    commit();
    // The third destroyed building reports 30 percent.
    game().unlockAchievement(Achievement::RemoveBuildings, saturatedMultiply(destroyed, PERCENT_PER_DESTROYED));
    playUiSound(UiSound::TAP);
}

void qnBuildingField::finishAtOnce()
{
    // The workers may have finished while the question was open.
    updateRegionBuilding();
    // If the update has just completed the construction, it costs no lifestones.
    if (getStage() != Stage::Constructing)
        return;
    // Worked out again from the fresh timer, so it can be lower than the price in the question:
    // asked at 7200 seconds it was 2, a second later it is 1.
    const int price = getRequireLifeStoneByRemainTimeSec(m_timer.remaining);
    if (!save().isCanUseAsset(Resource::Lifestone, price)) {
        tell(getText("msg_lack_lifestone"));
        return;
    }
    game().completeConstructBuilding(m_index);
    save().useAsset(Resource::Lifestone, price);
    commit();
}

void qnBuildingField::commit()
{
    // Saved before the base is told, so what the player gained or paid is stored first.
    save().saveGame();
    m_base.initBuilding(m_index, true);
}

void qnBuildingField::tell(const std::string& text) const
{
    qnPopupWindowManager::getInstance()->addPopupWindow(m_base.getParent(), text);
}

// Returns the popup's id, which the caller must store, since clickPopupWindow recognizes the
// question by nothing else.
int qnBuildingField::ask(const std::string& text)
{
    return qnPopupWindowManager::getInstance()->addPopupWindow(m_base.getParent(), text, PopupButton::Ok,
                                                               PopupButton::Cancel, this);
}
