#include "game/data/ids/Stages.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/UpgradeTexts.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsCard.h"
#include "tests/play/lobby/LobbyWindowTest.h"

#include <algorithm>

namespace {

constexpr const char* HUB = "uiworld/wui_0";
constexpr const char* SELL = "ui/sellbutton_0";
constexpr const char* LOCK = "effect_28";
constexpr const char* NEW_MARK = "effect_89";
// As they look while not selected.
constexpr const char* HERO_TAB = "ui/tbutton_3";
constexpr const char* WEAPON_TAB = "ui/tbutton_5";
constexpr const char* SKILL_TAB = "ui/tbutton_7";
constexpr const char* MAGIC_TAB = "ui/tbutton_9";
constexpr const char* TROOP_TAB = "ui/tbutton_11";

class UpgradeWindowsTest : public LobbyWindowTest {
protected:
    static const qnUpgrade& tables() { return *qnUpgrade::getInstance(); }
    static float maxHealth() { return save().getCurrentMaxTowerStat()[Stat::Health]; }
    static qnUpgradePartsData part(int uniqueIndex) { return progress().getUpgradePartsDataInInventory(uniqueIndex); }

    void tapCard(std::size_t cell)
    {
        std::vector<pilot::Screen::Item> cards = screen().sprites;
        std::erase_if(cards, [](const auto& sprite) { return sprite.name != "ui/cparts_0"; });
        pilot().tap(cards.at(cell).box.centre());
        play("wait 0.1");
    }

    /// A notice raised in a window waits for it: closes the window, and counts the lines of that notice that show.
    int countNoticesOnceClosed(const std::string& notice)
    {
        EXPECT_FALSE(screen().hasLabel(notice)) << "shown over the window";
        play("back\nwait 0.5");
        EXPECT_FALSE(frontWindow());
        return static_cast<int>(std::ranges::count(screen().texts(), notice));
    }

    /// Raises the five lines of a page's ring from level 1.
    void raiseRing(const std::string& buttonPrefix, int toLevel)
    {
        for (int button = 0; button < 5; ++button) {
            tap(buttonPrefix + std::to_string(button));
            for (int level = 1; level < toLevel; ++level)
                tap(Button::UPGRADE);
        }
        setPurse(save().getAsset());
    }

    /// In an open parts window whose slot holds one part and has one better spare.
    void equipUpgradeAndSell(const int& slot, int spare)
    {
        const int old = slot;
        tap(SELL);
        EXPECT_FALSE(screen().hasSprite(Button::YES)) << "an equipped part is not for sale";

        tapCard(1);
        EXPECT_TRUE(screen().hasLabel(getText("title_equipped_gap")));
        tap(Button::EQUIP);
        expectPaid({});
        EXPECT_EQ(slot, spare);
        EXPECT_FALSE(progress().getInventoryDataByUniqueIndex(spare).isNew);

        tap(Button::UPGRADE);
        expectPaid(part(spare).getUpgradeAsset(2));
        EXPECT_EQ(part(spare).level, 2);

        const qnGameResourceData worth = getUpgradePartSellPrice(part(old));
        tapCard(0);
        tap(SELL, Button::NO);
        expectPaid({});
        tap(SELL, Button::YES);
        expectPaid(qnGameResourceData() - worth);
        EXPECT_FALSE(progress().getInventoryDataByUniqueIndex(old).isInUse());
        EXPECT_EQ(screen().countSprites("ui/cparts_0"), 1);
    }
};

TEST_F(UpgradeWindowsTest, RepairsStepByStepWhileHeldAndChargesTheLastStepItsShare)
{
    const auto step = static_cast<float>(tower_repair_health);
    progress().castleHealth = maxHealth() - 3.5f * step;
    tap(HUB, Button::REPAIR);
    expectPaid(qnGameResourceData(tower_repair_gold));
    EXPECT_FLOAT_EQ(progress().castleHealth, maxHealth() - 2.5f * step);

    const pilot::Screen shown = screen();
    const rt::Vec2 button = shown.findSprite(Button::REPAIR)->box.centre();
    const std::string at = std::to_string(button.x) + " " + std::to_string(button.y);
    play("down " + at + "\nwait 2\nup " + at);
    expectPaid(qnGameResourceData(2 * tower_repair_gold + tower_repair_gold / 2));
    EXPECT_FLOAT_EQ(progress().castleHealth, maxHealth());
}

TEST_F(UpgradeWindowsTest, EquipsUpgradesAndSellsCastleParts)
{
    const float healthBefore = maxHealth();
    const int spare = addPart(PartsType::Middle, 3);
    tap(HUB);
    const int marks = screen().countSprites(NEW_MARK);
    tap("ui/cbutton_3");
    equipUpgradeAndSell(progress().castlePartsSlot[CastleSlot::Middle], spare);
    EXPECT_GT(maxHealth(), healthBefore);

    play("back\nwait 0.1");
    EXPECT_TRUE(screen().hasLabel("/ " + std::to_string(static_cast<int>(maxHealth()))));
    EXPECT_LE(screen().countSprites(NEW_MARK), marks - 2) << "those of the tab and of the slot";
}

TEST_F(UpgradeWindowsTest, ASaleKeepsTheSelectedPlaceOrMovesToTheNewLastCard)
{
    for (int spare = 0; spare < 3; ++spare)
        addPart(PartsType::Middle, 1);
    tap(HUB, "ui/cbutton_3");
    const auto cards = [this] {
        std::vector<pilot::Screen::Item> found = screen().sprites;
        std::erase_if(found, [](const auto& sprite) { return sprite.name != "ui/cparts_0"; });
        return found;
    };
    const struct {
        std::size_t sold;
        std::size_t selectedAfter;
    } sales[] = {{3, 2}, {1, 1}};
    for (const auto& sale : sales) {
        const std::size_t before = cards().size();
        tapCard(sale.sold);
        tap(SELL, Button::YES);
        play("wait 0.1");
        const std::vector<pilot::Screen::Item> left = cards();
        ASSERT_EQ(left.size(), before - 1);
        const pilot::Screen shown = screen();
        const rt::Rect mark = shown.findSprite("effect_33")->box;
        for (std::size_t cell = 0; cell < left.size(); ++cell)
            EXPECT_EQ(mark.contains(left[cell].box.centre()), cell == sale.selectedAfter) << "cell " << cell;
    }
}

TEST_F(UpgradeWindowsTest, ASaleAndAnEquipInOneFrameLeaveNoCardOfTheSoldPart)
{
    addPart(PartsType::Middle, 1);
    addPart(PartsType::Middle, 1);
    tap(HUB, "ui/cbutton_3");
    tapCard(1);
    tap(SELL);

    // What a stalled frame delivers: the answer, a tap on the other spare and one on the equip button.
    const pilot::Screen shown = screen();
    std::vector<pilot::Screen::Item> cards = shown.sprites;
    std::erase_if(cards, [](const auto& sprite) { return sprite.name != "ui/cparts_0"; });
    ASSERT_EQ(cards.size(), 3U);
    rt::Input& input = rt::director().input();
    for (const rt::Vec2& point : {shown.findSprite(Button::YES)->box.centre(), cards[2].box.centre(),
                                  shown.findSprite(Button::EQUIP)->box.centre()}) {
        input.queueTouch(rt::TouchPhase::Began, point);
        input.queueTouch(rt::TouchPhase::Ended, point);
    }
    play("wait 0.5");

    EXPECT_EQ(progress().getInventoryUniqueIndexHasParts(PartsType::Middle).size(), 2U);
    EXPECT_TRUE(progress().getInventoryDataByUniqueIndex(progress().castlePartsSlot[CastleSlot::Middle]).isInUse());
    EXPECT_EQ(screen().countSprites("ui/cparts_0"), 2);
}

TEST_F(UpgradeWindowsTest, EquipsUpgradesAndSellsHeroParts)
{
    const float powerBefore = save().getCurrentMaxHeroStat()[Stat::Damage];
    const int spare = addPart(PartsType::HeroWeapon, 3);
    tap(HUB, HERO_TAB, "ui/hbutton_1");
    equipUpgradeAndSell(progress().heroPartsSlot[HeroSlot::Weapon], spare);
    EXPECT_GT(save().getCurrentMaxHeroStat()[Stat::Damage], powerBefore);
}

TEST_F(UpgradeWindowsTest, AnUpgradeBoughtOnTheResultScreenStrengthensTheCastleOfTheNextBattle)
{
    enterRegion(REGION);
    const float before = tower().getMaxHealth();
    finishBattle(true);

    tap(HUB, "ui/cbutton_3", Button::UPGRADE, Button::CLOSE, Button::CLOSE, Button::RETRY);
    play("until st_game\nwait 1");
    EXPECT_GT(tower().getMaxHealth(), before);
}

TEST_F(UpgradeWindowsTest, AnEmptyTabHasNoButtons)
{
    progress().deleteInventoryData(progress().heroPartsSlot[HeroSlot::Deco]);
    tap(HUB, HERO_TAB, Button::UPGRADE);
    EXPECT_TRUE(screen().hasSprite(SELL));
    tap("ui/tbutton_19");
    EXPECT_FALSE(screen().hasSprite("ui/cparts_0"));
    EXPECT_FALSE(screen().hasSprite(SELL));
    EXPECT_FALSE(screen().hasSprite(Button::EQUIP));
}

TEST_F(UpgradeWindowsTest, ExtendsTheInventoryUpToItsLimitAndNotOnCredit)
{
    progress().inventoryCapacity = 95;
    const qnGameResourceData price(0, 0, progress().getBuyInventoryLifestone());
    setPurse(price - qnGameResourceData(0, 0, 1));
    tap(HUB, Button::UPGRADE, "ui/button_plus", Button::YES);
    EXPECT_TRUE(screen().hasLabel(getText("msg_lack_lifestone")));

    setPurse(price);
    tap(Button::YES, "ui/button_plus", Button::YES);
    expectPaid(price);
    EXPECT_EQ(progress().inventoryCapacity, 100);

    tap("ui/back_9");
    EXPECT_TRUE(screen().hasLabel(getText("full_increase_inventory")));
}

TEST_F(UpgradeWindowsTest, MultishotWaitsForTheOtherLinesAndForTheNextEpisode)
{
    tap(HUB, WEAPON_TAB, "ui/wbutton_5");
    EXPECT_TRUE(
        screen().hasLabel(getText("warn_need_more_weapon_level_multishot", 2, requireUpgradeLevelForMultishot(2))));
    tap(Button::YES, "ui/wbutton_5", Button::UPGRADE);
    EXPECT_FALSE(screen().hasSprite(Button::YES)) << "it warns only once";
    EXPECT_TRUE(screen().hasSprite(LOCK));
    expectPaid({});

    raiseRing("ui/wbutton_", requireUpgradeLevelForMultishot(2));
    EXPECT_FALSE(screen().hasSprite(LOCK));
    tap("ui/wbutton_5", Button::UPGRADE);
    expectPaid(tables().getMainWeaponData(MainWeaponType::Multishot, 2).upgradePrice);
    EXPECT_EQ(progress().multishotLevel, 2);

    progress().multishotLevel = qnSave::getMaxMultishotLevelByEpisode(Episode::First);
    progress().mainWeaponLevel.fill(requireUpgradeLevelForMultishot(progress().multishotLevel + 1));
    tap("ui/wbutton_5", Button::UPGRADE);
    EXPECT_TRUE(screen().hasLabel(getText("msg_open_at_episode", 2)));
    expectPaid({});
}

TEST_F(UpgradeWindowsTest, FlameWaitsForTheArrowsAndItsThirdLevelOpensABuildingPlot)
{
    const std::string notice = getText("msg_inform_enable_build_more_building");
    tap(HUB, SKILL_TAB, "ui/abutton_5", Button::YES, Button::UPGRADE);
    expectPaid({});

    raiseRing("ui/abutton_", requireUpgradeLevelForFlame(3));
    tap("ui/abutton_5");
    for (const int level : {2, 3}) {
        tap(Button::UPGRADE);
        expectPaid(tables().getMainWeaponSkillData(WeaponSkill::Flame, level).upgradePrice);
        EXPECT_EQ(progress().flameLevel, level);
    }
    EXPECT_EQ(countNoticesOnceClosed(notice), 1) << "the third level's";
}

TEST_F(UpgradeWindowsTest, FlameRaisedOnPastThePlotThatItOpensTellsOfThePlotOnce)
{
    const std::string notice = getText("msg_inform_enable_build_more_building");
    constexpr int RAISED_TO = 6; ///< Three levels past the one that opens the plot.
    progress().mainWeaponSkillLevel.fill(requireUpgradeLevelForFlame(RAISED_TO));
    tap(HUB, SKILL_TAB, "ui/abutton_5");
    for (int level = 2; level <= RAISED_TO; ++level)
        tap(Button::UPGRADE);
    ASSERT_EQ(progress().flameLevel, RAISED_TO);
    EXPECT_EQ(countNoticesOnceClosed(notice), 1);
}

TEST_F(UpgradeWindowsTest, LearnsAMagicOnceItsForerunnerIsHighEnoughAndEquipsIt)
{
    tap(HUB, MAGIC_TAB, "ui/sbutton_1", Button::UPGRADE, Button::EQUIP);
    expectPaid({});
    EXPECT_EQ(progress().equippedMagic, Magic::Default);

    tap("ui/sbutton_0");
    for (int level = 2; level <= tables().getMinUpgradeLevelForMagic(Magic::Default); ++level) {
        tap(Button::UPGRADE);
        expectPaid(tables().getMagicSkillData(Magic::Default, level).upgradePrice);
    }
    auto& learning = const_cast<qnUpgradeDataMagic&>(tables().getMagicSkillData(Magic::Strong, 1));
    learning.upgradePricePerLevel.setValue(Resource::Gold, 50);
    tap("ui/sbutton_1", Button::UPGRADE, Button::EQUIP);
    expectPaid(learning.upgradePrice);
    EXPECT_EQ(progress().getMagicLevel(Magic::Strong), 1);
    EXPECT_EQ(progress().equippedMagic, Magic::Strong);
}

TEST_F(UpgradeWindowsTest, AClosedMagicNamesTheEpisodeItWaitsForBeforeWhatElseItNeeds)
{
    const std::string laterEpisode = getText("msg_open_at_episode", 2);
    tap(HUB, MAGIC_TAB);
    const pilot::Screen board = screen();
    const rt::Vec2 from = board.findSprite("ui/sbutton_7")->box.centre();
    const rt::Vec2 to = board.findSprite("ui/sbutton_0")->box.centre();
    pilot().touch(rt::TouchPhase::Began, {{0, from}});
    pilot().touch(rt::TouchPhase::Moved, {{0, to}});
    pilot().touch(rt::TouchPhase::Ended, {{0, to}});
    play("wait 1");
    tap("ui/sbutton_9");
    EXPECT_TRUE(screen().hasLabel(laterEpisode));
    EXPECT_FALSE(screen().hasLabel(getMagicRequireUpgradeLevelDesc(Magic::Ultimate)));

    tap("ui/sbutton_5", Button::UPGRADE);
    EXPECT_TRUE(screen().hasLabel(getMagicRequireUpgradeLevelDesc(Magic::IceBall)));
    EXPECT_FALSE(screen().hasLabel(laterEpisode));
    expectPaid({});
    EXPECT_LT(progress().getMagicLevel(Magic::IceBall), 1);
}

TEST_F(UpgradeWindowsTest, BuysRaisesAndEquipsATroopAndTheThirdOpensABuildingPlot)
{
    const std::string notice = getText("msg_inform_enable_build_more_building");
    const auto price = [](int troop) { return qnWeaponManager::getInstance()->getTroopWeaponData(troop).price; };
    tap(HUB, TROOP_TAB, "ui/troop_1");
    doubleClick(ButtonKind::Equip);
    doubleClick(ButtonKind::Upgrade);
    tap(Button::BUY);
    expectPaid(price(1).getBuyAsset());
    EXPECT_EQ(progress().equippedTroop, 0) << "it was not bought yet";

    tap(Button::UPGRADE, Button::EQUIP);
    expectPaid(price(1).getUpgradeAsset(2));
    EXPECT_EQ(progress().getTroopLevel(1), 2);
    EXPECT_EQ(progress().equippedTroop, 1);

    tap("ui/troop_2");
    doubleClick(ButtonKind::Buy);
    expectPaid(price(2).getBuyAsset());
    EXPECT_EQ(countNoticesOnceClosed(notice), 1) << "the third troop's";
}

TEST_F(UpgradeWindowsTest, APlotIsToldOfOnTheUpgradeThatOpensItAndNotOnALaterVisit)
{
    // The line of the first visit has faded before the second, so no standing line can fold a repeat into it.
    const std::string notice = getText("msg_inform_enable_build_more_building");
    constexpr int FLAME_LEVEL_THAT_OPENS = 3;
    constexpr int TROOPS_THAT_OPEN = 3;
    constexpr const char* GONE = "wait 7"; ///< Longer than a line stands and fades.
    struct Case {
        const char* what;
        void (*setUp)();                  ///< One step short of the plot.
        int (*count)();                   ///< Of what the steps raise.
        int opensAt;                      ///< That count.
        std::vector<std::string> opening; ///< The steps in the hub.
        std::vector<std::string> later;   ///< Those of the next upgrade past it.
    };
    const Case cases[] = {
        {"the flame's next level",
         [] {
             progress().mainWeaponSkillLevel.fill(requireUpgradeLevelForFlame(FLAME_LEVEL_THAT_OPENS + 1));
             progress().flameLevel = FLAME_LEVEL_THAT_OPENS - 1;
         },
         [] { return progress().flameLevel; },
         FLAME_LEVEL_THAT_OPENS,
         {SKILL_TAB, "ui/abutton_5", Button::UPGRADE},
         {SKILL_TAB, "ui/abutton_5", Button::UPGRADE}},
        {"a fourth troop",
         [] { progress().openTroop(1); },
         [] { return save().getOpenedAssaultTroopsSize(); },
         TROOPS_THAT_OPEN,
         {TROOP_TAB, "ui/troop_2", Button::BUY},
         {TROOP_TAB, "ui/troop_3", Button::BUY}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.setUp();
        tap(HUB);
        for (const std::string& step : each.opening)
            tap(step);
        ASSERT_EQ(each.count(), each.opensAt);
        EXPECT_EQ(countNoticesOnceClosed(notice), 1) << "the upgrade that opens the plot";
        play(GONE);
        ASSERT_FALSE(screen().hasLabel(notice));

        tap(HUB);
        for (const std::string& step : each.later)
            tap(step);
        ASSERT_EQ(each.count(), each.opensAt + 1);
        EXPECT_EQ(countNoticesOnceClosed(notice), 0) << "the plot was open already";
    }
}

TEST_F(UpgradeWindowsTest, ADragScrollsTheGridAndAHiddenCardCannotBeTapped)
{
    const std::string firstTroop = getText("name_prisoner_0");
    tap(HUB, TROOP_TAB);
    const pilot::Screen shown = screen();
    const rt::Vec2 from = shown.findSprite("ui/troop_4")->box.centre();
    const rt::Vec2 to = shown.findSprite("ui/troop_2")->box.centre();
    pilot().tap(from + (from - to));
    EXPECT_TRUE(screen().hasLabel(firstTroop));

    pilot().touch(rt::TouchPhase::Began, {{0, from}});
    pilot().touch(rt::TouchPhase::Moved, {{0, to}});
    pilot().touch(rt::TouchPhase::Ended, {{0, to}});
    EXPECT_TRUE(screen().hasLabel(firstTroop));
    tap("ui/troop_6");
    EXPECT_TRUE(screen().hasLabel(getText("name_prisoner_6")));
}

TEST_F(UpgradeWindowsTest, ASecondClickBeforeTheRefreshGetsNothingOnCreditAndPaysNothingInVain)
{
    progress().castleHealth = maxHealth() - static_cast<float>(tower_repair_health);
    tap(HUB);
    doubleClick(ButtonKind::Repair);
    expectPaid(qnGameResourceData(tower_repair_gold));

    const qnGameResourceData purse = save().getAsset();
    const qnUpgradeData& second = tables().getMainWeaponData(MainWeaponType::Power, 2);
    setPurse(second.upgradePrice);
    tap(WEAPON_TAB);
    doubleClick(ButtonKind::Upgrade);
    expectPaid(second.upgradePrice);
    EXPECT_EQ(progress().getMainWeaponLevel(MainWeaponType::Power), 2);

    const int top = second.max_upgrade_level;
    progress().setMainWeaponLevel(MainWeaponType::Power, top - 1);
    setPurse(purse);
    tap("ui/wbutton_0");
    EXPECT_TRUE(screen().hasSprite("ui/coldui_3"));
    doubleClick(ButtonKind::Upgrade);
    play("wait 0.1");
    expectPaid(tables().getMainWeaponData(MainWeaponType::Power, top).upgradePrice);
    EXPECT_FALSE(screen().hasSprite("ui/coldui_3")) << "a line at its maximum shows no price";
}

TEST_F(UpgradeWindowsTest, TheCastlePreviewStandsInsideItsPanelAndClearOfTheDetailButton)
{
    tap(HUB, "ui/cbutton_0");
    const pilot::Screen shown = screen();
    const pilot::Screen::Item* detail = shown.findSprite("effect/27/effect_0");
    ASSERT_TRUE(detail);
    const rt::Rect area = panel().getWorldBoundingBox();
    constexpr float SLACK = 0.5f;
    for (const rt::Rect& picture : panelContents().pictures) {
        SCOPED_TRACE(testing::Message() << "a picture at " << picture.origin.x << "," << picture.origin.y << " of "
                                        << picture.size.x << " x " << picture.size.y);
        EXPECT_GE(picture.origin.x, area.origin.x - SLACK);
        EXPECT_GE(picture.origin.y, area.origin.y - SLACK);
        EXPECT_LE(picture.max().x, area.max().x + SLACK);
        EXPECT_LE(picture.max().y, area.max().y + SLACK);
        const rt::Rect both = picture.intersection(detail->box);
        EXPECT_FALSE(both.size.x > SLACK && both.size.y > SLACK) << "it lies under the detail button";
    }
}

class PartsPanelTest : public UpgradeWindowsTest, public testing::WithParamInterface<desktop::Locale> {
protected:
    void SetUp() override
    {
        options.host.locale = GetParam();
        UpgradeWindowsTest::SetUp();
    }
};

TEST_P(PartsPanelTest, TheStatLinesOfTheStrongestWeaponsStayClearOfThePictures)
{
    // The best rolls of five-star weapons one level below their last: the widest numbers that the panels show.
    struct Case {
        const int* slot;
        qnUpgradePartsStat rolled;
        std::vector<std::string> path;
    };
    const Case cases[] = {
        {&progress().castlePartsSlot[CastleSlot::Weapon], {349, 0, 629.5f, 11.6f, 11.6f}, {"ui/cbutton_0"}},
        {&progress().heroPartsSlot[HeroSlot::Weapon], {0, 0, 5171.4f, 11.5f, 11.5f}, {HERO_TAB, "ui/hbutton_1"}},
    };
    for (const Case& weapon : cases) {
        qnUpgradePartsSaveData& saved = progress().getInventoryDataByUniqueIndex(*weapon.slot).part;
        saved.grade = MAX_PARTS_GRADE;
        saved.rolledStats = weapon.rolled;
        saved.level = qnUpgradePartsManager::getInstance()->getMaxUpgradePartsLevel(part(*weapon.slot).parts_type,
                                                                                    MAX_PARTS_GRADE) -
                      1;
        tap(HUB);
        for (const std::string& button : weapon.path)
            tap(button);
        ASSERT_TRUE(screen().hasLabel(formatText("%d→%d", saved.level, saved.level + 1)));

        const PanelContents shown = panelContents();
        for (const rt::Rect& text : shown.texts) {
            for (const rt::Rect& picture : shown.pictures) {
                const rt::Rect both = text.intersection(picture);
                EXPECT_FALSE(both.size.x > 0 && both.size.y > 0)
                    << "a text at " << text.origin.x << "," << text.origin.y << " lies under a picture at "
                    << picture.origin.x << "," << picture.origin.y;
            }
        }
        play("back\nwait 0.5\nback\nwait 0.5");
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PartsPanelTest,
                         testing::Values(desktop::Locale{"en", "US"}, desktop::Locale{"ko", "KR"}),
                         [](const auto& instance) { return instance.param.language; });

} // namespace
