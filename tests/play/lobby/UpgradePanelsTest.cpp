#include "game/data/tables/AppConst.h"
#include "game/data/tables/qnStringManager.h"
#include "game/lobby/shop/ShopOffers.h"
#include "game/lobby/shop/qnWindowShop.h"
#include "tests/play/lobby/LobbyWindowTest.h"

namespace {

/// Visits every line, magic, troop and shop item. The pilot fails on a text or a picture that the pack lacks.
class UpgradePanelsTest : public LobbyWindowTest {
protected:
    void expectTextAbovePrice()
    {
        constexpr float PRICE_TOP = 108;
        const pilot::Screen shown = screen();
        const rt::Rect panel = shown.findSprite("ui/back_1")->box;
        int lines = 0;
        for (const pilot::Screen::Item& label : shown.labels) {
            const bool isNumber = label.name.find_first_not_of("0123456789") == std::string::npos;
            if (isNumber || !panel.contains(label.box.centre()))
                continue;
            ++lines;
            EXPECT_GE(label.box.origin.y, panel.origin.y + PRICE_TOP * uiScale()) << label.name;
        }
        EXPECT_GE(lines, 2);
    }

    void visitRing(const std::string& buttonPrefix)
    {
        for (int button = 0; button < 6; ++button) {
            tap(buttonPrefix + std::to_string(button));
            if (screen().hasSprite(Button::YES))
                tap(Button::YES);
            expectTextAbovePrice();
        }
    }

    void visitCells(int count)
    {
        for (int cell = 0; cell < count; ++cell) {
            dynamic_cast<qnInventoryListener&>(*frontWindow()).selectInventory(*frontWindow(), cell);
            expectTextAbovePrice();
        }
    }

    void visitAll()
    {
        tap("uiworld/wui_0", "ui/tbutton_5");
        visitRing("ui/wbutton_");
        tap("ui/tbutton_7");
        visitRing("ui/abutton_");
        tap("ui/tbutton_9");
        visitCells(Magic::Count);
        tap("ui/tbutton_11");
        visitCells(12);
        tap(Button::CLOSE, "effect/36/effect_0");
        for (int tab = 0; tab < ShopTab::Count; ++tab) {
            g_windowShop->selectSubMenu(tab);
            visitCells(static_cast<int>(getShopTabItems(tab).size()));
        }
        tap(Button::CLOSE);
    }

    static void setAllLevels(int level)
    {
        qnGameProgressData& player = progress();
        player.mainWeaponLevel.fill(level);
        player.mainWeaponSkillLevel.fill(level);
        player.magicLevel.fill(level);
        player.troopLevel.fill(level);
        player.troopOpened.fill(1);
        player.multishotLevel = player.flameLevel = level;
    }
};

TEST_F(UpgradePanelsTest, EveryTextExistsAndEndsAboveThePriceInBothLanguages)
{
    const qnGameProgressData beginner = progress();
    for (const int language : {Language::English, Language::Korean}) {
        qnStringManager::getInstance()->initString(language);
        progress() = beginner;
        visitAll();

        progress().inventoryCapacity = progress().getInventorySize();
        setAllLevels(qnSave::getMaxMultishotLevelByEpisode(Episode::First));
        visitAll();

        for (int region = 1; region < CURRENT_REGION_SIZE; ++region)
            progress().setClearRegion(region);
        progress().progressRegion = CURRENT_REGION_SIZE;
        setAllLevels(1000);
        visitAll();
    }
    // No play raises a line past its highest level.
    progress() = beginner;
}

} // namespace
