#pragma once

#include "game/lobby/base/qnMainPost.h"
#include "game/scenes/qnState.h"
#include "tests/play/BattlePlayTest.h"

/// For tests that play on the home base.
class HomeBaseTest : public BattlePlayTest {
protected:
    static constexpr const char* DAILY_BOARD = "uiworld/bonus_back";

    void settleIn(int region = 1)
    {
        bootAtRegion(region);
        save().saveGame();
    }

    /// Builds the base anew, as coming home from the world map does.
    void revisit()
    {
        switchState(StateName::MAIN);
        closeDailyBoard();
    }

    /// Quits, and launches the game again so much later.
    void returnAfter(int seconds)
    {
        pilot().quit();
        play(formatText("clock %d\nrestart\nuntil st_main", seconds));
        closeDailyBoard();
    }

    void closeDailyBoard()
    {
        play("wait 0.5");
        if (shows(DAILY_BOARD))
            tap(Button::YES);
    }

    /// Drags a point of the base toward the middle of the window, taps it, and waits for whatever pops in.
    void tapBase(rt::Vec2 point)
    {
        const rt::Vec2 middle = options.size / 2.0f;
        const rt::Vec2 to = middle + (middle - g_mainPost->getScreenPosByMapPos(point));
        if (glm::distance(middle, to) > middle.y / 2)
            play(formatText("down %f %f\nmove %f %f\nup %f %f", middle.x, middle.y, to.x, to.y, to.x, to.y));
        pilot().tap(g_mainPost->getScreenPosByMapPos(point));
        play("wait 0.5");
    }

    bool shows(std::string_view sprite) { return screen().hasSprite(sprite); }
    /// Whether the first line of that text is on screen.
    bool says(const std::string& text) { return screen().hasLabel(text.substr(0, text.find('|'))); }
    bool awaitSprite(std::string_view sprite, double seconds)
    {
        return pilot().waitUntil([&] { return shows(sprite); }, seconds);
    }

    static void setPurse(const qnGameResourceData& purse) { progress().playerAsset = purse; }
    static qnGameResourceData purse() { return save().getAsset(); }

    static int countParts() { return progress().getInventorySize(); }
    static void fillInventory() { progress().inventoryCapacity = countParts(); }
    /// Rises with every prize, of whatever kind.
    static int countBelongings()
    {
        int count = countParts();
        for (int resource = 0; resource < Resource::Count; ++resource)
            count += save().getAsset(resource);
        for (int item = 0; item < BattleItem::Count; ++item)
            count += progress().getItemCount(item);
        return count;
    }
};
