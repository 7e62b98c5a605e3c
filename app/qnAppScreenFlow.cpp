/*
 * Turns the requests of the lower screens into concrete scenes, layers and windows. A state name
 * becomes a new scene for the director, while a popup or window becomes a child of the node the
 * caller passes in. The class has no fields of its own: what it reads or resets lives in globals
 * and singletons, such as the popup manager behind showMessage and askQuestion.
 */
#include "app/qnAppScreenFlow.h"

#include "engine/core/qnLogger.h"
#include "game/lobby/base/qnLayerDailyReward.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/lobby/base/qnStateMain.h"
#include "game/lobby/help/qnWindowHelp.h"
#include "game/lobby/shop/qnWindowShop.h"
#include "game/lobby/upgrade/qnWindowUpgrade.h"
#include "game/lobby/worldmap/qnStateMainMap.h"
#include "game/scenes/boot/qnStateLoading.h"
#include "game/scenes/stage/qnStateStartStage.h"
#include "game/scenes/story/qnStateEnding.h"
#include "game/scenes/story/qnStateIntro.h"
#include "game/scenes/tutorial/qnTutorial.h"
#include "game/ui/feedback/qnLayerShowGetItem.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "game/ui/parts/PartsCard.h"
#include "game/ui/windows/qnPopupWindowManager.h"
#include "runtime/Director.h"

#include <algorithm>

namespace {

// A row of the lookup table: the name that switchState compares, and the factory it then calls
// with that same name.
struct State {
    std::string_view name;
    rt::Scene* (*createScene)(const std::string& name);
};

/// Those that need nothing but their name. A battle is reached through startStage.
constexpr State STATES[] = {
    {StateName::LOADING, qnStateLoading::createScene},  {StateName::INTRO, qnStateIntro::createScene},
    {StateName::MAIN_MAP, qnStateMainMap::createScene}, {StateName::ENDING, qnStateEnding::createScene},
    {StateName::MAIN, qnStateMain::createScene},
};

} // namespace

qnAppScreenFlow::~qnAppScreenFlow()
{
    // The global outlives this object, so without the reset a second launch in the same process
    // would begin with the data of the first.
    g_mainPostWindowUpdateData = {};
}

qnScreenFlow::Owned qnAppScreenFlow::createTutorial()
{
    return std::make_shared<qnTutorial>();
}

qnScreenFlow::Owned qnAppScreenFlow::createPopupWindowManager()
{
    return std::make_shared<qnPopupWindowManager>();
}

qnScreenFlow::Owned qnAppScreenFlow::createScreenNotificationManager()
{
    return std::make_shared<qnScreenNotificationManager>();
}

void qnAppScreenFlow::initScreenNotificationManager()
{
    qnScreenNotificationManager::getInstance()->init();
}

void qnAppScreenFlow::switchState(const std::string& name)
{
    // A name without a row yields the end of the table. That is logged, and the running scene
    // stays: START_STAGE has no row, so it cannot be reached from here.
    const State* state = std::ranges::find(STATES, name, &State::name);
    if (state == std::end(STATES))
        qnLogger::log(LogLevel::Error, "qnAppScreenFlow::switchState unknown state %s", name.c_str());
    else
        rt::director().replaceScene(state->createScene(name));
}

void qnAppScreenFlow::startStage(const qnStageData& stage)
{
    rt::Scene* scene = qnStateStartStage::createScene(StateName::START_STAGE);
    // The scene goes to the director first, and the stage starts only once its layer has been
    // placed in that scene.
    rt::director().replaceScene(scene);
    place(*scene, rt::make<qnLayerStartStage>(), {})->startStage(stage);
}

void qnAppScreenFlow::showMessage(rt::Node& parent, const std::string& text)
{
    qnPopupWindowManager::getInstance()->addPopupWindow(&parent, text);
}

int qnAppScreenFlow::askQuestion(rt::Node& parent, const std::string& text, qnPopupWindowListener* listener)
{
    // The manager's return value goes back to the caller unchanged.
    return qnPopupWindowManager::getInstance()->addPopupWindow(&parent, text, PopupButton::Ok, PopupButton::Cancel,
                                                               listener);
}

void qnAppScreenFlow::openDailyReward(rt::Node& parent, int day)
{
    place(parent, rt::make<qnLayerDailyReward>(), {.z = ZOrder::POPUP})->initDailyReward(day);
}

void qnAppScreenFlow::openShop(rt::Node& parent, int zOrder)
{
    qnWindowShop::make(parent, zOrder);
}

void qnAppScreenFlow::openUpgradeHub(rt::Node& parent, int zOrder)
{
    qnWindowUpgrade::make(parent, zOrder);
}

void qnAppScreenFlow::openTutorialHelp(rt::Node& parent, int zOrder)
{
    qnWindowHelp::make(parent, zOrder)->setTutorialMode(true);
}

rt::Node* qnAppScreenFlow::getShopParent()
{
    // Null while there is no shop window, so the caller must check before using it.
    return g_windowShop ? g_windowShop->getParent() : nullptr;
}

void qnAppScreenFlow::showAcquiredItem(rt::Node& parent, int battleItem)
{
    // The item number is an offset from the first item kind: item 0 shows KIND_FIRST_ITEM itself,
    // item 3 the kind three after it. The second argument, a card in showAcquiredPart, stays null.
    parent.addChild(qnLayerShowGetItem::make(qnLayerShowGetItem::KIND_FIRST_ITEM + battleItem, nullptr), ZOrder::POPUP);
}

void qnAppScreenFlow::showAcquiredPart(rt::Node& parent, const qnUpgradePartsData& part)
{
    parent.addChild(qnLayerShowGetItem::make(qnLayerShowGetItem::KIND_SPRITE, makeUpgradePartsCard(part)),
                    ZOrder::POPUP);
}
