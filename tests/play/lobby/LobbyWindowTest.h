#pragma once

#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"
#include "runtime/Director.h"
#include "tests/play/BattlePlayTest.h"

/// Starts at the home base as a rich player who has read every tutorial.
class LobbyWindowTest : public BattlePlayTest {
protected:
    static constexpr int REGION = 4;

    void SetUp() override
    {
        // Not the design size, so that a missing UI scale shows.
        options.size = {1280, 720};
        play("wait 0.1");
        save().setContinuationConnectDay(1);
        bootAtRegion(REGION);
        setPurse(qnGameResourceData(50'000'000, 50'000, 50'000, 50'000));
        play("wait 1");
    }

    static qnWindowUpgradeCommon* frontWindow() { return findFrontWindow(*rt::director().runningScene()); }

    /// Two clicks on an action button of the front window, with no frame between them.
    static void doubleClick(int buttonKind)
    {
        qnWindowUpgradeCommon* window = frontWindow();
        ASSERT_TRUE(window);
        window->menuCallback(qnWindowUpgradeCommon::FIRST_BUTTON_ID + buttonKind);
        window->menuCallback(qnWindowUpgradeCommon::FIRST_BUTTON_ID + buttonKind);
    }

    /// Saves as well.
    void setPurse(const qnGameResourceData& purse)
    {
        progress().playerAsset = m_purse = purse;
        save().saveGame();
    }

    /// Reads the save file back, so that what is checked next is on disk too, and expects that this much has been
    /// paid since the last time.
    void expectPaid(const qnGameResourceData& price)
    {
        const qnGameResourceData inMemory = save().getAsset();
        ASSERT_TRUE(save().loadGame());
        for (int resource = 0; resource < Resource::Count; ++resource) {
            SCOPED_TRACE(getGameResourceName(resource));
            EXPECT_EQ(m_purse.getValue(resource) - save().getAsset(resource), price.getValue(resource));
            EXPECT_EQ(inMemory.getValue(resource), save().getAsset(resource));
        }
        m_purse = save().getAsset();
    }

    /// The unique index of a new part in the inventory.
    static int addPart(int type, int grade)
    {
        const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
        const int index = parts.getRandomParts(PartsCategory::OneType, type, grade, grade);
        return progress().addToInventory(parts.makeUpgradePartsDataAppliedRandom(index, true, grade), true);
    }

private:
    static qnWindowUpgradeCommon* findFrontWindow(rt::Node& node)
    {
        auto* front = dynamic_cast<qnWindowUpgradeCommon*>(&node);
        for (rt::Node* child : node.getChildrenInDrawOrder()) {
            if (qnWindowUpgradeCommon* window = findFrontWindow(*child))
                front = window;
        }
        return front;
    }

    qnGameResourceData m_purse;
};
