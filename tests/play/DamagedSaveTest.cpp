/*
 * Boots the game from save files in which a share of the four-byte words has been overwritten,
 * then taps at random through the home base, its windows and whole battles. SetUp uses the damage
 * twice: on the disk, where loading must cope with it, and then in memory, where the running game
 * must. One generator picks the region, the damage and the taps, so a run is repeated by its seed
 * as long as the order of the draws stays the same.
 */
#include "game/data/hub/qnGame.h"
#include "game/data/save/SaveFile.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/lobby/settings/qnWindowConfig.h"
#include "game/lobby/shop/qnWindowShop.h"
#include "game/lobby/upgrade/qnWindowUpgrade.h"
#include "game/scenes/qnState.h"
#include "game/ui/ZOrder.h"
#include "runtime/Director.h"
#include "runtime/widgets/Menu.h"
#include "tests/play/BattlePlayTest.h"

#include <bit>
#include <climits>
#include <cstring>
#include <random>

namespace {

/// Each is trouble as an int, as a float, or as both.
constexpr int BAD_WORDS[] = {INT_MIN,
                             INT_MIN + 1,
                             INT_MAX,
                             INT_MAX - 1,
                             -1,
                             0,
                             1,
                             7,
                             200,
                             100'000'000,
                             std::bit_cast<int>(3e38f),
                             std::bit_cast<int>(-1e9f),
                             std::bit_cast<int>(1e12f),
                             std::bit_cast<int>(INFINITY),
                             std::bit_cast<int>(-INFINITY)};

struct Damage {
    const char* name;
    int percent;             ///< Of the four-byte words of the files.
    std::optional<int> word; ///< What they become; without one, anything.
    /// Leaves the player the parts, without which there is no castle to fight with.
    bool sparesPartIds = true;
};

// The first two draw a new word for each hit, while the others write one word everywhere. Where
// the part ids are not spared, a battle may have to do without a castle.
const Damage DAMAGES[] = {
    {"Scratched", 15},
    {"Shredded", 60, {}, false},
    {"AllLowest", 100, INT_MIN},
    {"AllHighest", 100, INT_MAX},
    {"AllHuge", 100, std::bit_cast<int>(3e38f)},
    {"AllZero", 100, 0, false},
};

/// Starts the game from damaged files and fumbles through every screen. Nothing may crash, hang or trip a sanitizer.
/// --gtest_random_seed=N gives other damage and other taps.
class DamagedSave : public BattlePlayTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override
    {
        options.lenient = true;
        options.seed = m_random();
        bootAtRegion(draw(2, EPISODE_2_LAST_REGION));
        furnish();
        save().saveConfig();
        save().saveLatestSeeAdTime();
        save().saveGame();
        // A copy, taken after furnishing and before any damage, from which spare() later puts
        // fields back.
        const qnGameProgressData sound = progress();

        // None is longer than the progress.
        const auto read = [](const char* name) {
            return SaveFile::read({name, 0, sizeof(qnGameProgressData)}).value();
        };
        // The same call takes the key off and puts it on again. The damage has to fall on the
        // plain words, since the chosen values would come out as others if they were written over
        // keyed bytes. The plain result is kept for the copy into memory below.
        const std::string damagedProgress = damage(SaveFile::applyKey(read("gp.qn")));
        SaveFile::replace({"gp.qn"}, SaveFile::applyKey(damagedProgress));
        SaveFile::replace({"gpex.qn"}, SaveFile::applyKey(damage(SaveFile::applyKey(read("gpex.qn")))));
        for (const char* name : {"config.qn", "ast"})
            SaveFile::replace({name}, damage(read(name)));
        ASSERT_TRUE(save().loadGame());
        play("restart\nuntil st_main");

        // A save that play cannot have written gives way to the one before it. What the game holds must stand such
        // values all the same.
        std::memcpy(static_cast<void*>(&progress()), damagedProgress.data(), sizeof(qnGameProgressData));
        // The copy into memory goes round the loader, so the conversion that follows a load is
        // called by hand. The fields are spared after it, and the stats come last so that they are
        // worked out from the progress that the test will play with.
        progress().toValueAfterLoad();
        spare(sound);
        save().updateTowerStat();
        save().updateHeroStat();
    }

    // Both ends are included: draw(2, 5) takes a remainder by 4, which is 0 to 3, and returns 2 to
    // 5. The highest must not be below the lowest.
    int draw(int lowest, int highest) { return lowest + static_cast<int>(m_random() % (highest - lowest + 1)); }

    /// Taps buttons, sprites and bare ground, and then draws what has come of it.
    void fumble(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            std::vector<rt::Vec2> places;
            // True for two values of three, so about a third of the taps go to a random point, as
            // do those made while no button shows.
            if (draw(0, 2) > 0)
                findButtons(*rt::director().runningScene(), places);
            if (places.empty())
                places.emplace_back(draw(0, options.size.x), draw(0, options.size.y));
            // The last are the front-most.
            const int last = static_cast<int>(places.size()) - 1;
            // The greater of two draws leans towards the front: of four places the last is hit 7
            // times in 16 and the first once in 16.
            pilot().tap(places[std::max(draw(0, last), draw(0, last))]);
            play("wait 0.25");
        }
        // The count is not used; the call is made for the drawing.
        pilot().countDrawCalls();
    }

    // The scene is fetched after the switch and the waits, so that a window is put on the one that
    // then runs.
    rt::Node& goHome()
    {
        switchState(StateName::MAIN);
        play("wait 0.5\nback\nwait 0.1");
        return *rt::director().runningScene();
    }

private:
    // Gives the save a part of each type, buildings begun on all fields and a stock of resources,
    // so that the damage has more than a bare start to fall on.
    static void furnish()
    {
        const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
        for (int type = 0; type < PartsType::Count; ++type) {
            const int index = parts.getRandomParts(PartsCategory::OneType, type, 0, 0);
            progress().addToInventory(parts.makeUpgradePartsDataAppliedRandom(index, true, 0), true);
        }
        for (int field = 0; field < BUILDING_FIELD_COUNT; ++field)
            qnGame::getInstance()->startConstructBuilding(field, field);
        save().addAsset(qnGameResourceData(50'000'000, 50'000, 50'000, 50'000));
    }

    std::string damage(std::string bytes)
    {
        for (std::size_t at = 0; at < bytes.size(); at += sizeof(int)) {
            // Three words in four come from the list and the rest are any bits. Each word takes
            // three numbers from the generator whether it is hit or not, so neither the percentage
            // nor a fixed word shifts what later words draw.
            const int anyWord = draw(0, 3) > 0 ? BAD_WORDS[m_random() % std::size(BAD_WORDS)] : m_random();
            const int word = GetParam().word.value_or(anyWord);
            // With 15, the draws 1 to 15 of 100 hit; with 100, every word does.
            if (draw(1, 100) <= GetParam().percent)
                std::memcpy(&bytes[at], &word, sizeof word);
        }
        return bytes;
    }

    static void spare(const qnGameProgressData& sound)
    {
        // Restored in every case, so that damaged flags do not bring lessons and cut-scenes back
        // between the taps.
        progress().cinemaSeen = sound.cinemaSeen;
        progress().tutorialDone = sound.tutorialDone;
        if (!GetParam().sparesPartIds)
            return;
        progress().castlePartsSlot = sound.castlePartsSlot;
        progress().heroPartsSlot = sound.heroPartsSlot;
        for (std::size_t place = 0; place < sound.partsInventory.size(); ++place) {
            qnInventoryData& entry = progress().partsInventory[place];
            // Only what identifies the part and its place in use is put back; the other values of
            // the entry are not.
            entry.state = sound.partsInventory[place].state;
            entry.uniqueIndex = sound.partsInventory[place].uniqueIndex;
            entry.part.index = sound.partsInventory[place].part.index;
        }
    }

    // Lists a node before its children and those in the order of drawing, which fumble() relies on
    // to favour the front. A hidden node hides all below it, whatever their own flags say.
    static void findButtons(rt::Node& node, std::vector<rt::Vec2>& places)
    {
        if (!node.isVisible())
            return;
        if (dynamic_cast<rt::MenuItem*>(&node))
            places.push_back(node.getWorldBoundingBox().centre());
        for (rt::Node* child : node.getChildrenInDrawOrder())
            findButtons(*child, places);
    }

    // A new fixture is made for each test, so each starts the sequence afresh, whichever tests ran
    // before it.
    std::mt19937 m_random{static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(DamagedSave, TheHomeBaseAndItsWindowsHold)
{
    fumble(10);
    for (int tab = 0; tab < UpgradeTab::Count; ++tab) {
        // The home base is entered anew for each window, wherever the last taps have led.
        qnWindowUpgrade::make(goHome(), ZOrder::WINDOW)->selectSubMenu(tab);
        fumble(15);
    }
    qnWindowShop::make(goHome(), ZOrder::WINDOW);
    fumble(15);
    qnWindowConfig::make(goHome(), ZOrder::WINDOW);
    fumble(5);

    // Two building fields, the fisher and the starter of the race.
    for (const rt::Vec2& place : {rt::Vec2(194, 680), rt::Vec2(340, 680), rt::Vec2(141, 340), rt::Vec2(854, 440)}) {
        goHome();
        // The map is centred first, because the position on the screen depends on how far it is
        // scrolled.
        g_mainPost->centerMap(place);
        pilot().tap(g_mainPost->getScreenPosByMapPos(place));
        fumble(5);
        play("wait 5");
    }
    switchState(StateName::MAIN_MAP);
    fumble(10);
    EXPECT_TRUE(save().saveGame());
    // What the taps have left must not only save but also load again, with the clock moved on.
    play("clock 100000\nrestart\nuntil st_main\nwait 2");
}

TEST_P(DamagedSave, ABattleCanBeFoughtToItsResult)
{
    for (const bool won : {true, false}) {
        enterRegion(draw(2, EPISODE_2_LAST_REGION - 1));
        // At most 60 turns of 0.3 seconds, so 18 seconds of play; the button of the result ends
        // them early.
        for (int turn = 0; turn < 60 && !screen().hasSprite(Button::HOME); ++turn) {
            // Along the row of buttons, and then at the enemy; never at the pause button.
            pilot().tap({draw(0, options.size.x), 60});
            pilot().tap({draw(400, options.size.x), draw(150, 400)});
            play("wait 0.3");
        }
        pilot().countDrawCalls();
        // A damaged castle or enemy may have decided the battle already, and then there is nothing
        // left to finish.
        if (!screen().hasSprite(Button::HOME))
            finishBattle(won);
        fumble(3);
        play("wait 3");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSave, testing::ValuesIn(DAMAGES),
                         [](const auto& test) { return test.param.name; });

} // namespace
