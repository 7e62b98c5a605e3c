/*
 * Checks the numbers that the upgrade windows print, by giving equipped parts known stats and
 * reading the texts on screen. Tests write the stats straight into the inventory, have the save
 * recompute the hero's or castle's totals, and only then open the window. One test counts the
 * colours in a line instead, to see whether a change is highlighted.
 */
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/qnScrolledBoard.h"
#include "tests/play/lobby/LobbyWindowTest.h"

#include <cmath>

namespace {

using testing::IsSupersetOf;

constexpr const char* CHARM_SLOT = "ui/hbutton_3";

class NumbersShownTest : public LobbyWindowTest {
protected:
    // Writes to the stored part itself and clears its added stats, so the given values are all it
    // has at level 1. The totals stay as they were until updateHeroStat or updateTowerStat is
    // called.
    static void setStats(int uniqueIndex, const qnUpgradePartsStat& stats)
    {
        qnUpgradePartsSaveData& part = progress().getInventoryDataByUniqueIndex(uniqueIndex).part;
        part.rolledStats = stats;
        part.addedStats = {};
        part.level = 1;
    }

    bool shows(const std::string& text) { return screen().hasLabel(text); }

    /// In how many colours the line of markup that holds the text is written; 0 when none holds it.
    static int countColours(const rt::Node& node, const std::string& text)
    {
        if (const auto* line = dynamic_cast<const rt::RichText*>(&node); line && line->getString() == text) {
            std::vector<rt::Color> colours;
            for (const rt::TextRun& run : line->runs()) {
                if (!run.text.empty() && std::ranges::find(colours, run.style.color) == colours.end())
                    colours.push_back(run.style.color);
            }
            return static_cast<int>(colours.size());
        }
        for (const rt::Ref<rt::Node>& child : node.getChildren()) {
            if (const int found = countColours(*child, text))
                return found;
        }
        return 0;
    }
};

TEST_F(NumbersShownTest, SmallGainsShowAndAChangeThatIsNoneIsLeftOut)
{
    // The hero's only gain is a charm's mana; a second charm differs from it by less than any digit shows.
    const int charm = progress().heroPartsSlot[HeroSlot::Deco];
    // Clears the charm as well, so its own stats must be set after this loop.
    for (const int part : progress().heroPartsSlot)
        setStats(part, {});
    setStats(charm, {0, 0.2f, 0, 1});
    const int twin = addPart(PartsType::Deco, 1);
    // The nearest float below 0.2, about 0.000000015 less. The gap is negative, and rounded to two
    // digits it would print as -0.00.
    setStats(twin, {0, std::nextafter(0.2f, 0.0f), 0, 1});
    save().updateHeroStat();

    tap(Button::UPGRADES, Button::HERO_TAB);
    EXPECT_TRUE(shows("Mana gain: 0.20"));

    tap(CHARM_SLOT);
    EXPECT_TRUE(shows("Mana gain : 0.20→0.21")) << "the equipped charm's next level";
    EXPECT_TRUE(shows("Critical : 1.00→1.05"));

    dynamic_cast<qnInventoryListener&>(*frontWindow()).selectInventory(*frontWindow(), 1);
    play("wait 0.1");
    // Makes sure that the comparison is open, as the absence checks below would otherwise pass for
    // nothing.
    ASSERT_TRUE(shows(getText("title_equipped_gap")));
    EXPECT_FALSE(shows("Mana gain : ")) << "the twin adds nothing";
    EXPECT_FALSE(shows("-0.0"));
}

TEST_F(NumbersShownTest, TheCastleAndHeroWindowsShowWhatALevelAdds)
{
    for (const int part : progress().castlePartsSlot)
        setStats(part, {});
    // Mana of 15.75 is shown as 15: the fraction is dropped, not rounded up to 16.
    setStats(progress().castlePartsSlot[CastleSlot::Top], {100, 15.75f, 2.5f, 1.05f, 0.21f});
    save().updateTowerStat();
    for (const int part : progress().heroPartsSlot)
        setStats(part, {});
    setStats(progress().heroPartsSlot[HeroSlot::Deco], {0, 0.2f, 4, 1, 1});
    save().updateHeroStat();

    tap(Button::UPGRADES);
    EXPECT_THAT(screen().texts(),
                IsSupersetOf({"[Castle]", "Mana: 15", "Power: 2.5", "Critical: 1.05%", "Piercing: 0.21%"}));

    // A level of the charm adds a hundredth of mana, five of each chance and a fifth of power, which the hero's
    // window shows as the charm's window did.
    tap(Button::HERO_TAB, CHARM_SLOT);
    EXPECT_TRUE(shows("Mana gain : 0.20→0.21"));
    tap(Button::UPGRADE);
    // Closes the charm's window, so that the texts read next are those of the hero's window.
    play("back\nwait 0.5");
    EXPECT_THAT(screen().texts(),
                IsSupersetOf({"[Hero]", "Power: 4.2", "Mana gain: 0.21", "Critical: 1.05%", "Piercing: 1.05%"}));
}

TEST_F(NumbersShownTest, AnUpgradeColoursOnlyWhatItChanges)
{
    // The weapons have the level for a third multishot step while the multishot itself is still at
    // 2.
    progress().mainWeaponLevel.fill(requireUpgradeLevelForMultishot(3));
    progress().multishotLevel = 2;
    tap(Button::UPGRADES, Button::WEAPON_TAB, "ui/wbutton_5");
    // One colour means the line is there but not highlighted, as 3→3 is no change. A missing line
    // would give 0.
    EXPECT_EQ(countColours(panel(), "Arrows a shot: 3→3"), 1);
    EXPECT_EQ(countColours(panel(), "Side arrow damage: 18→19%"), 2);
}

} // namespace
