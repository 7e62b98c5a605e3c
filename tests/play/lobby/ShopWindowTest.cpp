#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnShop.h"
#include "game/lobby/shop/ShopOffers.h"
#include "game/lobby/shop/qnWindowShop.h"
#include "game/ui/Texts.h"
#include "tests/play/lobby/LobbyWindowTest.h"

namespace {

using AdOutcome = desktop::InstantAds::Outcome;

constexpr const char* WATCH_AD = "ui/common_button_red";
constexpr int LIFESTONES = 1;
constexpr int STONES = 104;
constexpr int POWER_ITEMS = 200;
constexpr int MULTISHOT = 300;
constexpr int CASTLE_PART = 401;

class ShopWindowTest : public LobbyWindowTest {
protected:
    void SetUp() override
    {
        LobbyWindowTest::SetUp();
        tap("effect/36/effect_0");
    }

    static const qnShopItem& item(int index) { return qnShop::getInstance()->getShopItem(index); }
    static qnGameResourceData priceOf(int index)
    {
        qnGameResourceData price;
        price.setValue(item(index).currency, static_cast<int>(item(index).price));
        return price;
    }

    void select(int tab, int index)
    {
        if (const std::string unselected = "inapp/itab_" + std::to_string(2 * tab + 1); screen().hasSprite(unselected))
            tap(unselected);
        tap(item(index).shop_sprite_id);
    }

    void watchAd()
    {
        tap(WATCH_AD);
        play("wait 4");
    }
};

TEST_F(ShopWindowTest, SellsFromEveryTab)
{
    select(ShopTab::Lifestones, LIFESTONES);
    tap(Button::BUY);
    expectPaid(priceOf(LIFESTONES) - qnGameResourceData(0, 0, item(LIFESTONES).buy_size));

    select(ShopTab::Resources, STONES);
    tap(Button::BUY);
    expectPaid(priceOf(STONES) - qnGameResourceData(0, 0, 0, item(STONES).buy_size));

    const int items = progress().getItemCount(BattleItem::Power);
    select(ShopTab::Items, POWER_ITEMS);
    tap(Button::BUY);
    expectPaid(priceOf(POWER_ITEMS));
    EXPECT_EQ(progress().getItemCount(BattleItem::Power), items + item(POWER_ITEMS).buy_size);

    const int parts = progress().getInventorySize();
    select(ShopTab::Parts, CASTLE_PART);
    tap(Button::BUY);
    expectPaid(priceOf(CASTLE_PART));
    EXPECT_EQ(progress().getInventorySize(), parts + 1);
    EXPECT_TRUE(progress().isExistNewCastlePartsInInventory());
    EXPECT_TRUE(screen().hasSprite("ui/cparts_0")) << "the part is shown";
}

TEST_F(ShopWindowTest, ChecksLimitAndPriceAtEachClick)
{
    select(ShopTab::Items, MULTISHOT);
    doubleClick(ButtonKind::Buy);
    expectPaid(priceOf(MULTISHOT));
    EXPECT_EQ(std::to_string(progress().multishotLevel), item(MULTISHOT).param1);

    const int room = item(POWER_ITEMS).buy_size;
    progress().addItem(BattleItem::Power,
                       qnGameProgressData::MAX_ITEM_COUNT - room - progress().getItemCount(BattleItem::Power));
    select(ShopTab::Items, POWER_ITEMS);
    doubleClick(ButtonKind::Buy);
    expectPaid(priceOf(POWER_ITEMS));

    setPurse(priceOf(STONES));
    select(ShopTab::Resources, STONES);
    doubleClick(ButtonKind::Buy);
    expectPaid(priceOf(STONES) - qnGameResourceData(0, 0, 0, item(STONES).buy_size));
}

TEST_F(ShopWindowTest, DrawsNoPartIntoAFullInventory)
{
    progress().inventoryCapacity = progress().getInventorySize();
    select(ShopTab::Parts, CASTLE_PART);
    tap(Button::BUY);
    EXPECT_TRUE(screen().hasLabel(getText("warn_full_inventory")));
    select(ShopTab::Parts, ShopIndex::FreeDraw);
    watchAd();
    expectPaid({});
    EXPECT_FALSE(save().getGameProgressDataEx().freeDrawAdDate.isSet());
}

TEST_F(ShopWindowTest, AnAdGivesItsItemOncePerCoolDownAndASkippedOneOnlyStartsIt)
{
    const int parts = progress().getInventorySize();
    const std::string almostOver = "clock " + std::to_string(getFreeDrawAdSeconds() - 20) + "\nwait 1";
    select(ShopTab::Parts, ShopIndex::FreeDraw);
    pilot().host().ads().setOutcome(AdOutcome::Unavailable);
    watchAd();
    EXPECT_FALSE(save().getGameProgressDataEx().freeDrawAdDate.isSet());

    pilot().host().ads().setOutcome(AdOutcome::Skipped);
    watchAd();
    ASSERT_TRUE(save().loadExGame());
    EXPECT_TRUE(save().getGameProgressDataEx().freeDrawAdDate.isSet());

    pilot().host().ads().setOutcome(AdOutcome::Watched);
    play(almostOver);
    watchAd();
    EXPECT_EQ(progress().getInventorySize(), parts);
    EXPECT_TRUE(screen().hasLabel("Ready again"));

    play("wait 12");
    EXPECT_FALSE(screen().hasLabel("Ready again"));
    watchAd();
    expectPaid({});
    EXPECT_EQ(progress().getInventorySize(), parts + 1);
}

TEST_F(ShopWindowTest, TheLowestCoolDownThatAServerCanSetIsNone)
{
    const int parts = progress().getInventorySize();
    FREE_DRAW_PARTS_AD_MINIUTES = std::numeric_limits<int>::min();
    setCurrentDateData(save().getGameProgressDataExRef().freeDrawAdDate);
    play("wait 2");
    select(ShopTab::Parts, ShopIndex::FreeDraw);
    watchAd();
    EXPECT_EQ(progress().getInventorySize(), parts + 1);
}

TEST_F(ShopWindowTest, AnAdGivesTheItemThatItWasShownFor)
{
    const auto countItems = [] {
        return progress().getItemCount(BattleItem::Heal) + progress().getItemCount(BattleItem::Power) +
               progress().getItemCount(BattleItem::Cooltime);
    };
    const int items = countItems();
    const int ofTheDay = getShopTabItems(ShopTab::Items).back();
    select(ShopTab::Items, ofTheDay);
    doubleClick(ButtonKind::WatchAd);
    g_windowShop->selectSubMenu(ShopTab::Resources);
    play("wait 1");
    expectPaid({});
    EXPECT_EQ(countItems(), items + item(ofTheDay).buy_size);
}

/// The panel's art has two price bars at its foot; the first one's top lies this share of its height up.
constexpr float PRICE_BARS_TOP = 101.0f / 304;

class ShopPanelTest : public ShopWindowTest, public testing::WithParamInterface<desktop::Locale> {
protected:
    void SetUp() override
    {
        options.host.locale = GetParam();
        ShopWindowTest::SetUp();
    }
};

TEST_P(ShopPanelTest, TheLongestTextEndsAboveThePriceBars)
{
    // The free draw into a full inventory while its cool-down runs: description, ad line, warning and cool-down.
    select(ShopTab::Parts, ShopIndex::FreeDraw);
    pilot().host().ads().setOutcome(AdOutcome::Skipped);
    watchAd();
    progress().inventoryCapacity = progress().getInventorySize();
    select(ShopTab::Items, getShopTabItems(ShopTab::Items).front());
    select(ShopTab::Parts, ShopIndex::FreeDraw);
    play("wait 1");
    ASSERT_TRUE(screen().hasLabel(getText("warn_full_inventory")));

    const rt::Rect box = panel().getWorldBoundingBox();
    const std::vector<rt::Rect> texts = panelContents().texts;
    EXPECT_EQ(texts.size(), 5) << "the title and description, the ad line, the warning and the cool-down";
    for (const rt::Rect& text : texts)
        EXPECT_GE(text.origin.y, box.origin.y + box.size.y * PRICE_BARS_TOP);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShopPanelTest,
                         testing::Values(desktop::Locale{"en", "US"}, desktop::Locale{"ko", "KR"}),
                         [](const auto& instance) { return instance.param.language; });

} // namespace
