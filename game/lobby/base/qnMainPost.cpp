#include "game/lobby/base/qnMainPost.h"

#include "engine/services/qnAccountIds.h"
#include "engine/util/qnDateData.h"
#include "game/data/Checked.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/Buildings.h"
#include "game/data/qnScreenFlow.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/base/buildings/Buildings.h"
#include "game/lobby/base/qnMainPostBossAction.h"
#include "game/lobby/minigames/qnMapObjectActionFishing.h"
#include "game/lobby/minigames/qnMapObjectActionRacing.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/scenes/widgets/qnCastleBurnMarks.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

#include <algorithm>
#include <utility>

qnMainPost* g_mainPost = nullptr;
qnWindowMapUpdateData g_mainPostWindowUpdateData;

namespace {

// On the base picture.
constexpr qnRect<float> CASTLE_AREA{380, 182, 548, 398};
constexpr qnCastleBurnMarks::Places BURN_PLACES{{{417, 236}, {498, 228}, {428, 342}}};
/// The base opens on the castle.
constexpr float FIRST_VIEW_Y = 192;

/// A figure that opens a screen of the games service.
struct ServiceButton {
    const char* sprite;
    rt::Vec2 position;
    void (*show)();
};
constexpr ServiceButton SERVICE_BUTTONS[] = {
    {"wmapnpc_0", {403, 43}, [] { gcShowLeaderboard(LEADERBOARD_TOTAL_SCORE.id); }},
    {"wmapnpc_1", {540, 43}, gcShowAchievement},
};
constexpr qnRect<float> SERVICE_BUTTON_AREA{-45, -10, 45, 80}; ///< Around its position.

void clickServiceButton(const ServiceButton& button)
{
    if (qnGame::getInstance()->isGameCenterSignedIn()) {
        playUiSound(UiSound::TAP);
        button.show();
    } else {
        playUiSound(UiSound::REFUSED);
        gcSignIn();
    }
}

rt::Node* makeMapContent()
{
    auto* content = rt::make<rt::Layer>();
    const qnSprite* picture = addSprite(*content, "wmap/wmap_0_and", {.anchor = rt::ANCHOR_BOTTOM_LEFT});
    content->setContentSize(picture->getContentSize());
    return content;
}

} // namespace

qnMainPost::qnMainPost()
{
    g_mainPost = this;
    m_reportPosition = true;
    setMapUpdateInfo(&g_mainPostWindowUpdateData);
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
        m_fields.emplace_back(*this, field);
}

qnMainPost::~qnMainPost()
{
    if (g_mainPost == this)
        g_mainPost = nullptr;
}

void qnMainPost::initMainPost()
{
    qnScreenNotificationManager::getInstance()->clearNotification();
    // Setting the map up reports a view of its own.
    const qnWindowMapUpdateData lastView = g_mainPostWindowUpdateData;
    initMap(makeMapContent(), 0);

    updateFields();
    checkBossInvade();
    if (!m_boss) {
        addMapObject(rt::make<qnMapObjectActionFishing>(*this));
        addMapObject(rt::make<qnMapObjectActionRacing>(*this));
    }
    for (const ServiceButton& button : SERVICE_BUTTONS)
        addSprite(*this, button.sprite, {.at = button.position, .z = 1});
    for (qnBuildingField& field : m_fields)
        field.redraw();
    initView(lastView);

    qnGame::getInstance()->checkContinusConnectAndReward(getParent());
    m_burnMarks = place(*this, rt::make<qnCastleBurnMarks>(BURN_PLACES), {.z = 1});
    setReceiveEvent();
    scheduleUpdate();
}

void qnMainPost::showLesson()
{
    const qnSave& save = *qnSave::getInstance();
    // It asks for a building on a free plot, so it waits for the stones to pay for one: a player who lost the first
    // battle comes home empty-handed, and the first win brings them.
    if (save.isCompleteTutorial(Tutorial::HomeBase) ||
        !std::ranges::any_of(m_fields, &qnBuildingField::isFreeToBuild) ||
        !save.isCanUseAsset(Resource::Stone, getCheapestBuildingPrice()))
        return;
    // The fields are brought into view first, so that the box is placed clear of where they will be.
    showFields();
    qnTutorial::getInstance()->showTutorial(getParent(), Tutorial::HomeBase, this, false, true);
}

void qnMainPost::showFields()
{
    qnRect<float> row = m_fields.front().getShownArea();
    for (const qnBuildingField& field : m_fields) {
        const qnRect<float> area = field.getShownArea();
        row = {std::min(row.x1, area.x1), std::min(row.y1, area.y1), std::max(row.x2, area.x2),
               std::max(row.y2, area.y2)};
    }
    centerMap({(row.x1 + row.x2) / 2, (row.y1 + row.y2) / 2});
}

void qnMainPost::pointAtFreeField()
{
    const auto field = std::ranges::find_if(m_fields, &qnBuildingField::isFreeToBuild);
    if (field == m_fields.end())
        return;
    const rt::Vec2 site = field->getSitePos();
    // As large as the other lessons' arrows, however far the base is zoomed.
    m_fieldArrow =
        addSprite(*this, HAND_ARROW_SPRITE, {.at = site, .scale = uiScale() / getScale(), .z = ZOrder::HAND_ARROW});
}

void qnMainPost::prepareTalk(int tutorial)
{
    // It has prowled about while the daily board was up, and the view may be wherever the player left it. Held, it
    // stays where the box of its lesson is placed clear of it.
    if (tutorial == Tutorial::BossInvasion && m_boss) {
        m_boss->setHeld(true);
        centerMapOn(*m_boss);
    }
}

void qnMainPost::beginTalk(int tutorial)
{
    if (tutorial == Tutorial::HomeBase)
        pointAtFreeField();
}

void qnMainPost::endTalk(int tutorial)
{
    if (tutorial == Tutorial::HomeBase && m_fieldArrow)
        m_fieldArrow->removeFromParent();
    if (tutorial == Tutorial::BossInvasion && m_boss)
        m_boss->setHeld(false);
}

void qnMainPost::initView(const qnWindowMapUpdateData& lastView)
{
    if (lastView.changed) {
        setScale(lastView.scale);
        updateScreenMaxMoveRect();
        setMapPosition({lastView.x, lastView.y});
    } else if (!m_boss) {
        centerMap({getContentSize().x / 2, FIRST_VIEW_Y});
    }
}

void qnMainPost::addMapObject(qnMapObjectAction* object)
{
    addChild(object, ZOrder::POPUP);
    object->initMapObject();
    m_mapObjects.emplace_back(object);
}

void qnMainPost::initBuilding(int field, bool refresh)
{
    if (refresh)
        updateFields();
    if (isIndexOf(m_fields, field))
        m_fields[static_cast<std::size_t>(field)].redraw();
}

void qnMainPost::showField(int field)
{
    if (isIndexOf(m_fields, field))
        bringClearOfHud(m_fields[static_cast<std::size_t>(field)].getShownArea());
}

void qnMainPost::updateFields()
{
    for (qnBuildingField& field : m_fields)
        field.updateRegionBuilding();
}

void qnMainPost::update(float dt)
{
    if (!std::exchange(m_hadFirstFrame, true)) {
        // By now the scene before this one has let go of its textures.
        rt::director().textures().removeUnused();
        return;
    }
    qnGame& game = *qnGame::getInstance();
    qnScreenNotificationManager::getInstance()->update(dt);
    if (!std::exchange(m_askedForGift, true)) {
        game.checkAndReceiveGiftAndReturnIsRequireRestart();
        game.cancelLongTimeNoSeePush();
    }
    countTimeAtHome(dt);
    updateFields();
    game.checkRestoreHealth(getParent());
    // After what the return opens, which it waits for.
    if (!std::exchange(m_offeredLesson, true))
        showLesson();
    m_burnMarks->updateTowerBurnEffect();
    placeClearOfHud();
}

void qnMainPost::countTimeAtHome(float dt)
{
    if (!m_secondsAtHome)
        return;
    *m_secondsAtHome += dt;
    if (*m_secondsAtHome >= SECONDS_PER_HOUR) {
        qnGame::getInstance()->unlockAchievement(Achievement::HourAtHome);
        m_secondsAtHome.reset();
    }
}

void qnMainPost::onClicked(rt::Vec2 mapPosition)
{
    if (std::ranges::any_of(m_mapObjects, [](const auto& object) { return object->swallowTouch(); }))
        return;
    for (const ServiceButton& button : SERVICE_BUTTONS) {
        if (SERVICE_BUTTON_AREA.contains(mapPosition - button.position)) {
            clickServiceButton(button);
            return;
        }
    }
    if (CASTLE_AREA.contains(mapPosition))
        qnGame::getInstance()->getScreenFlow().openUpgradeHub(*getParent(), ZOrder::WINDOW);
    for (qnBuildingField& field : m_fields) {
        if (field.getArea().contains(mapPosition)) {
            field.clickConstructField();
            return;
        }
    }
    clickMapObjects(mapPosition);
    if (m_boss && m_boss->isClickedBossAction(mapPosition))
        startBossInvade();
}

void qnMainPost::clickMapObjects(rt::Vec2 mapPosition)
{
    for (qnMapObjectAction* object : m_mapObjects) {
        if (object->dontDistrub())
            continue;
        const bool isOnObject = object->isClickMapObject(mapPosition);
        if (isOnObject && !object->isInPopupState())
            object->actionClickMapObject();
        else if (!isOnObject && object->isInPopupState())
            object->cancalPopupState();
    }
}
