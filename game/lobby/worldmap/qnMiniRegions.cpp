/*
 * Runs the cool-down of the side stages from two saved values for each, a start date and a ready
 * flag, so the waiting carries on between visits to the map. initMiniRegion gives each open one a
 * gauge, and update moves it from cooling down to ready, when an effect and a notice take the
 * gauge's place. A tap on a ready one restarts the cool-down and starts its stage. An empty slot
 * in m_gauges means that the region is either not open or already announced on this map.
 */
#include "game/lobby/worldmap/qnMiniRegions.h"

#include "engine/ui/qnWindowMap.h"
#include "game/data/Checked.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/CurrentSave.h"
#include "game/data/save/ProgressQueries.h"
#include "game/lobby/hud/qnLayerTimeGuage.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"
#include "game/ui/feedback/qnScreenNotification.h"

namespace {

struct Site {
    rt::Vec2 place{};
    const char* readyEffect = "";
    const char* readyNotice = "";
};

/// By MiniRegion. Those that never open have no site.
constexpr std::array<Site, MiniRegion::Count> SITES{{
    {},
    {{1245, 1840}, "effect_90", "msg_enable_mini_region_0"},
    {{1532, 732}, "effect_92", "msg_enable_mini_region_1"},
    {},
}};

// From a site's place.
constexpr qnRect<float> TAP_AREA{-55, 0, 55, 120};
// From the foot of the landmark: for the site at 1245, 1840 the gauge goes to 1200, 1890.
constexpr rt::Vec2 GAUGE_OFFSET{-45, 50};

constexpr int GAUGE_Z = 9999;
constexpr int READY_EFFECT_Z = 100;

bool isReady(int miniRegion)
{
    return elementOr(progress().miniRegionReady, miniRegion) != 0;
}

void setReady(int miniRegion, bool ready)
{
    setElement(progress().miniRegionReady, miniRegion, ready);
    qnSave::getInstance()->saveGame();
}

void restartCoolDown(int miniRegion)
{
    qnDateData now;
    setCurrentDateData(now);
    // The date goes in before setReady, because the save in there then writes both. The other way
    // round, the new date would wait for some later save.
    setElement(progress().miniRegionDate, miniRegion, now);
    setReady(miniRegion, false);
}

} // namespace

rt::Vec2 qnMiniRegions::getPlace(int miniRegion)
{
    return elementOr(SITES, miniRegion).place;
}

void qnMiniRegions::initMiniRegion()
{
    for (int i = 0; i < MiniRegion::Count; ++i) {
        if (!qnSave::getInstance()->isOpenedMiniRegion(i))
            continue;
        auto* gauge = place(m_map, rt::make<qnLayerTimeGuage>(), {.at = getPlace(i) + GAUGE_OFFSET, .z = GAUGE_Z});
        gauge->initTimeGuage(0, getMiniRegionActionTimeSec(i));
        m_map.keepClearOfHud(*gauge);
        setElement(m_gauges, i, gauge);
    }
    // A region that was already ready when the map opened loses its new gauge in this same call
    // and gets its effect and notice. The map must have its parent by now, since the notice is
    // added to it.
    update();
}

void qnMiniRegions::update()
{
    for (int i = 0; i < MiniRegion::Count; ++i) {
        qnLayerTimeGuage* gauge = elementOr(m_gauges, i);
        if (gauge && !isReady(i))
            updateCoolDown(i, *gauge);
    }
    updateMiniRegionInfo();
}

// With an action time of 600 seconds, an elapsed 599 only moves the gauge, and 600 also sets the
// ready flag. An elapsed -5 stores the present as the new date and shows 0. The caller skips
// regions that are ready, so the save in setReady comes once for each cool-down and not on every
// frame.
void qnMiniRegions::updateCoolDown(int miniRegion, qnLayerTimeGuage& gauge)
{
    int elapsed = getPassSecondsAfterDate(elementOr(progress().miniRegionDate, miniRegion));
    // The date is unset, or the clock has been set back.
    if (elapsed < 0) {
        restartCoolDown(miniRegion);
        elapsed = 0;
    }
    if (elapsed >= getMiniRegionActionTimeSec(miniRegion))
        setReady(miniRegion, true);
    gauge.updateTimeGuage(elapsed);
}

void qnMiniRegions::updateMiniRegionInfo()
{
    for (int i = 0; i < MiniRegion::Count; ++i) {
        qnLayerTimeGuage* gauge = elementOr(m_gauges, i);
        if (!gauge || !isReady(i))
            continue;
        gauge->removeFromParent();
        // The emptied slot makes this loop pass the region over from now on; otherwise each update
        // would add another effect and notice.
        setElement(m_gauges, i, nullptr);

        const Site site = elementOr(SITES, i);
        m_map.keepClearOfHud(
            *addEffect(m_map, site.readyEffect, {.at = site.place, .anchor = rt::ANCHOR_BOTTOM, .z = READY_EFFECT_Z}));
        qnScreenNotificationManager::getInstance()->addNotification(*m_map.getParent(), getText(site.readyNotice));
    }
}

void qnMiniRegions::onClicked(rt::Vec2 position)
{
    for (int i = 0; i < MiniRegion::Count; ++i) {
        if (!TAP_AREA.contains(position - getPlace(i)))
            continue;
        // One that was left ready on an earlier map has no landmark on this one.
        const bool enters = isReady(i) && qnSave::getInstance()->isOpenedMiniRegion(i);
        playUiSound(enters ? UiSound::TAP : UiSound::REFUSED);
        if (enters)
            startMiniRegion(i);
        return;
    }
}

void qnMiniRegions::startMiniRegion(int miniRegion)
{
    // Restarted and saved before the stage starts, so the cool-down runs from the entry and not
    // from the end of the stage.
    restartCoolDown(miniRegion);
    qnGame::getInstance()->startStage(elementOr(StageId::MINI_REGIONS, miniRegion, ""), NO_REGION);
}
