#pragma once

#include "engine/resource/qnResourceManager.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

#include <filesystem>

/// A battle with no screen, on the game's own tables, sprites and sounds.
struct BakedBattleTest : testing::Test, test::HeadlessBattle {
    explicit BakedBattleTest(rt::Vec2 windowSize = {960, 640}) : HeadlessBattle(windowSize)
    {
        host.assets.clear();
        useBakedContent();
        for (const auto& file : std::filesystem::directory_iterator(host.assetFolder + "/res")) {
            if (file.path().extension() == ".xml")
                qnResourceManager::getInstance()->loadResourceFile(file.path().filename(), false);
        }
        // Those of the battle's own tables, which the baked ones replace.
        errors.clear();
        missingAssets.clear();
        startGame();
        stage.background = "meadow";
    }
};
