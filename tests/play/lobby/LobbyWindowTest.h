#pragma once

#include "engine/sprite/qnSprite.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "game/lobby/upgrade/common/qnWindowUpgradeCommon.h"
#include "runtime/Director.h"
#include "runtime/text/Label.h"
#include "tests/play/BattlePlayTest.h"

#include <vector>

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

    /// The explanation panel of the front window.
    static const rt::Node& panel()
    {
        const qnWindowUpgradeCommon* window = frontWindow();
        const rt::Node* found = window ? findPanel(*window) : nullptr;
        if (!found)
            throw pilot::Failure("the front window has no explanation panel");
        return *found;
    }

    /// Where the texts and the pictures on the panel lie, in window points.
    struct PanelContents {
        std::vector<rt::Rect> texts;
        std::vector<rt::Rect> pictures;
    };

    static PanelContents panelContents()
    {
        PanelContents contents;
        for (const rt::Ref<rt::Node>& child : panel().getChildren())
            collectPanelContents(*child, contents);
        return contents;
    }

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
    static const rt::Node* findPanel(const rt::Node& node)
    {
        if (const auto* sprite = dynamic_cast<const qnSprite*>(&node); sprite && sprite->getSpriteName() == "ui/back_1")
            return sprite;
        for (const rt::Ref<rt::Node>& child : node.getChildren()) {
            if (const rt::Node* found = findPanel(*child))
                return found;
        }
        return nullptr;
    }

    static void collectPanelContents(const rt::Node& node, PanelContents& contents)
    {
        if (!node.isVisible())
            return;
        if (const auto* text = dynamic_cast<const rt::TextBlock*>(&node); text && !text->getString().empty())
            contents.texts.push_back(text->getTransformToWorld().apply(text->getTextBounds()));
        if (const auto* picture = dynamic_cast<const rt::Sprite*>(&node); picture && picture->getTexture())
            contents.pictures.push_back(picture->getWorldBoundingBox());
        for (const rt::Ref<rt::Node>& child : node.getChildren())
            collectPanelContents(*child, contents);
    }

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
