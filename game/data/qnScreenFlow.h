#pragma once

#include <memory>
#include <string>

namespace rt {
class Node;
}
class qnPopupWindowListener;
struct qnStageData;
struct qnUpgradePartsData;

/// Every call from the hub, or from a lower screen, up to a screen above it. The application implements it and
/// hands it to the hub; others reach it through qnGame::getScreenFlow().
class qnScreenFlow {
public:
    /// Keeps an object of a type that the hub cannot see alive.
    using Owned = std::shared_ptr<void>;

    virtual ~qnScreenFlow() = default;

    // The singletons of the screens, which the hub makes and destroys among its own.
    virtual Owned createTutorial() = 0;
    virtual Owned createPopupWindowManager() = 0;
    virtual Owned createScreenNotificationManager() = 0;
    virtual void initScreenNotificationManager() = 0;

    /// Replaces the running scene with a new one of that StateName.
    virtual void switchState(const std::string& name) = 0;
    /// Replaces the running scene with the stage-start scene, which preloads the stage and then plays it.
    virtual void startStage(const qnStageData& stage) = 0;

    /// Queues a popup with an OK button.
    virtual void showMessage(rt::Node& parent, const std::string& text) = 0;
    /// Queues a popup with OK and cancel, and returns its id.
    virtual int askQuestion(rt::Node& parent, const std::string& text, qnPopupWindowListener* listener) = 0;

    /// Opens the board that gives the reward of a connection day, at the popups' z-order.
    virtual void openDailyReward(rt::Node& parent, int day) = 0;
    virtual void openShop(rt::Node& parent, int zOrder) = 0;
    virtual void openUpgradeHub(rt::Node& parent, int zOrder) = 0;
    /// Opens the help window in tutorial mode, so that closing it continues the battle tutorial.
    virtual void openTutorialHelp(rt::Node& parent, int zOrder) = 0;

    /// The parent of the shop window while one is open, else null.
    virtual rt::Node* getShopParent() = 0;
    // The item-acquired popup of a BattleItem or of a part's card, at the screen centre and the popups' z-order.
    virtual void showAcquiredItem(rt::Node& parent, int battleItem) = 0;
    virtual void showAcquiredPart(rt::Node& parent, const qnUpgradePartsData& part) = 0;
};
