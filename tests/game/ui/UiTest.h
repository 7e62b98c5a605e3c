/*
 * Gives interface tests a running game without a window, plus ways to press, tap and read what is
 * on the screen. The constructor brings the game up and loads the resource lists, after which
 * tests drive it through queued input and steps. Nodes are found by walking the scene tree, so the
 * order of buttons and texts in a test is the order of that walk.
 */
#pragma once

#include "engine/resource/qnResourceManager.h"
#include "game/ui/BackKey.h"
#include "game/ui/Layout.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "game/ui/windows/qnPopupWindowManager.h"
#include "runtime/core/Files.h"
#include "runtime/input/Input.h"
#include "tests/support/game/HeadlessGame.h"

#include <gmock/gmock.h>

/// The toolkit with the game's own pictures and English texts, over an empty screen that hears the back key.
class UiTest : public testing::Test, public test::HeadlessGame, private qnBackbuttonAction {
protected:
    static constexpr float POP_IN_SECONDS = 0.5f;

    UiTest()
    {
        useBakedContent();
        // Must come before the resource lists are loaded, since these are named without their
        // folder.
        director.files().setSearchPaths({"res/"});
        initAppSizeInfo();
        startGame();
        for (const char* file : {"sound_res.xml", "ui_res.xml", "uiworld_res.xml", "effect_res.xml",
                                 "effect_animation.xml", "ui_animation.xml"})
            qnResourceManager::getInstance()->loadResourceFile(file, false);
        takeBackKey(scene(), *this);
    }

    void pressBack()
    {
        // The release is only queued here; the step lets the game handle it, along with closings
        // put off until then.
        director.input().queueKeyRelease(rt::Key::Back);
        step();
    }

    /// Every node of a class under the root, parents first.
    template <class Wanted>
    static std::vector<Wanted*> findAll(rt::Node& from)
    {
        // The cast also accepts classes derived from the wanted one. The pointers last only as
        // long as their nodes.
        std::vector<Wanted*> found;
        if (auto* wanted = dynamic_cast<Wanted*>(&from))
            found.push_back(wanted);
        for (rt::Node* child : from.getChildren())
            std::ranges::copy(findAll<Wanted>(*child), std::back_inserter(found));
        return found;
    }

    static std::vector<std::string> textsOf(rt::Node& from)
    {
        std::vector<std::string> texts;
        for (const rt::TextNode* label : findAll<rt::TextNode>(from))
            texts.push_back(label->getString());
        return texts;
    }

    // The tap goes to a place on the screen, so whatever lies in front there may take it. Too high
    // an index throws instead of tapping nothing.
    void tapButton(std::size_t index) { tap(findAll<rt::MenuItem>(scene()).at(index)->getWorldBoundingBox().centre()); }

    qnPopupWindowManager popups;
    qnScreenNotificationManager notices;
    int screenBackPresses = 0;

private:
    // Counts the presses that reach the screen itself, which shows whether a window has let one
    // through.
    void clickBackbutton() override { ++screenBackPresses; }
    int getBackButtonPriority() const override { return 0; }
};
