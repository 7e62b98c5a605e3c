/*
 * Stands in for the game's screens. Requests for a screen append a line to one log in the order of
 * the calls, the creating methods return default values, and getShopParent returns whatever the
 * test has set.
 */
#pragma once

#include "game/data/qnScreenFlow.h"
#include "game/data/tables/battle/qnStageData.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

#include <vector>

namespace test {

/// Screens that show nothing and note what they are asked. Derive from it to supply some real ones.
class RecordingScreenFlow : public qnScreenFlow {
public:
    /// One line a call: "switchState st_main", "showMessage TEXT", "openDailyReward 3".
    std::vector<std::string> calls;
    // A copy of the stage started last, for checks on more than the id that the log holds.
    qnStageData startedStage;
    /// Set it to have the shop window open.
    rt::Node* shopParent = nullptr;

    // Callers of the three creating methods get an empty result, so no tutorial, popup or
    // notification object exists behind this flow.
    Owned createTutorial() override { return {}; }
    Owned createPopupWindowManager() override { return {}; }
    Owned createScreenNotificationManager() override { return {}; }
    void initScreenNotificationManager() override {}

    void switchState(const std::string& name) override { calls.push_back("switchState " + name); }
    void startStage(const qnStageData& stage) override
    {
        startedStage = stage;
        calls.push_back("startStage " + stage.id);
    }

    void showMessage(rt::Node&, const std::string& text) override { calls.push_back("showMessage " + text); }
    // The listener is dropped, so no answer comes by itself: a test has to deliver one under the
    // returned number. Numbers start at 1 and rise by one, which keeps 0 free and tells several
    // questions apart.
    int askQuestion(rt::Node&, const std::string& text, qnPopupWindowListener*) override
    {
        calls.push_back("askQuestion " + text);
        return ++m_lastQuestion;
    }

    void openDailyReward(rt::Node&, int day) override { note("openDailyReward", day); }
    void openShop(rt::Node&, int zOrder) override { note("openShop", zOrder); }
    void openUpgradeHub(rt::Node&, int zOrder) override { note("openUpgradeHub", zOrder); }
    void openTutorialHelp(rt::Node&, int zOrder) override { note("openTutorialHelp", zOrder); }

    rt::Node* getShopParent() override { return shopParent; }
    void showAcquiredItem(rt::Node&, int battleItem) override { note("showAcquiredItem", battleItem); }
    void showAcquiredPart(rt::Node&, const qnUpgradePartsData& part) override { note("showAcquiredPart", part.index); }

private:
    // The node that a screen would open on is left out of the line; a test that cares about it has
    // to override the method.
    void note(const std::string& call, int number) { calls.push_back(call + " " + std::to_string(number)); }

    int m_lastQuestion = 0;
};

} // namespace test
