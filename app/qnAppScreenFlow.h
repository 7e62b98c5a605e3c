#pragma once

#include "game/data/qnScreenFlow.h"

/// The one place that knows every screen: it answers the calls that run upward from the hub and the lower screens.
class qnAppScreenFlow : public qnScreenFlow {
public:
    /// Forgets what the screens keep from one visit to the next.
    ~qnAppScreenFlow() override;

    Owned createTutorial() override;
    Owned createPopupWindowManager() override;
    Owned createScreenNotificationManager() override;
    void initScreenNotificationManager() override;

    void switchState(const std::string& name) override;
    void startStage(const qnStageData& stage) override;

    void showMessage(rt::Node& parent, const std::string& text) override;
    int askQuestion(rt::Node& parent, const std::string& text, qnPopupWindowListener* listener) override;
    void openDailyReward(rt::Node& parent, int day) override;
    void openShop(rt::Node& parent, int zOrder) override;
    void openUpgradeHub(rt::Node& parent, int zOrder) override;
    void openTutorialHelp(rt::Node& parent, int zOrder) override;
    rt::Node* getShopParent() override;

    void showAcquiredItem(rt::Node& parent, int battleItem) override;
    void showAcquiredPart(rt::Node& parent, const qnUpgradePartsData& part) override;
};
