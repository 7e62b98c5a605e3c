#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/lobby/upgrade/common/qnScrolledBoard.h"
#include "game/ui/Digits.h"
#include "tests/play/lobby/LobbyWindowTest.h"

#include <bit>
#include <functional>
#include <optional>
#include <set>

namespace {

/// What a price panel can show.
constexpr int SHOWN_RESOURCES = 2;

constexpr std::array<const char*, MainWeaponType::Count> WEAPON_BUTTONS{"ui/wbutton_3", "ui/wbutton_0", "ui/wbutton_4",
                                                                        "ui/wbutton_2", "ui/wbutton_1", "ui/wbutton_5"};
constexpr std::array<const char*, CastleSlot::Count> CASTLE_BUTTONS{"ui/cbutton_2", "ui/cbutton_0", "ui/cbutton_1",
                                                                    "ui/cbutton_4", "ui/cbutton_3"};
constexpr std::array<const char*, HeroSlot::Count> HERO_BUTTONS{"ui/hbutton_0", "ui/hbutton_1", "ui/hbutton_3",
                                                                "ui/hbutton_2"};

/// The resources that a price takes, one bit for each.
int takenResources(const qnGameResourceData& price)
{
    int taken = 0;
    for (int resource = 0; resource < Resource::Count; ++resource) {
        if (price.getValue(resource) >= 1)
            taken |= 1 << resource;
    }
    return taken;
}

int countTaken(const qnGameResourceData& price)
{
    return std::popcount(static_cast<unsigned>(takenResources(price)));
}

/// The price of rising from each level of one upgrade line to the next, as the game reads its tables; index 0 holds
/// the price of rising from level 0 (learning or buying) where there is one.
struct PriceLine {
    std::string name;
    std::vector<std::optional<qnGameResourceData>> fromLevel;

    /// The first level of each kind of price, by the resources that it takes.
    std::vector<int> levelsOfEachKind() const
    {
        std::set<int> kinds;
        std::vector<int> levels;
        for (int level = 0; level < std::ssize(fromLevel); ++level) {
            if (const auto& price = fromLevel[static_cast<std::size_t>(level)];
                price && kinds.insert(takenResources(*price)).second)
                levels.push_back(level);
        }
        return levels;
    }
};

const qnUpgrade& upgrades()
{
    return *qnUpgrade::getInstance();
}

std::vector<qnWeaponData> troops()
{
    return qnWeaponManager::getInstance()->getWeaponListHasEquipType(EquipType::Prisoner);
}

template <class GetRow>
PriceLine readLevels(std::string name, GetRow getRow)
{
    PriceLine line{std::move(name), {std::nullopt}};
    const int maxLevel = getRow(1).max_upgrade_level;
    for (int level = 1; level < maxLevel; ++level)
        line.fromLevel.emplace_back(getRow(level + 1).getUpgradeAsset(level + 1));
    return line;
}

PriceLine mainWeaponPrices(int type)
{
    return readLevels(MAIN_WEAPON_TYPE_NAMES[type],
                      [&](int level) { return upgrades().getMainWeaponData(type, level); });
}

PriceLine weaponSkillPrices(int skill)
{
    return readLevels(WEAPON_SKILL_NAMES[skill],
                      [&](int level) { return upgrades().getMainWeaponSkillData(skill, level); });
}

PriceLine magicPrices(int magic)
{
    PriceLine line =
        readLevels(MAGIC_NAMES[magic], [&](int level) { return upgrades().getMagicSkillData(magic, level); });
    line.fromLevel[0] = upgrades().getMagicSkillData(magic, 1).upgradePrice;
    return line;
}

PriceLine troopPrices(const qnWeaponData& troop)
{
    PriceLine line = readLevels(troop.id, [&](int) { return troop.price; });
    line.fromLevel[0] = troop.price.getBuyAsset();
    return line;
}

PriceLine partsPrices(int type, int grade)
{
    const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
    PriceLine line{formatText("parts type %d grade %d", type, grade), {std::nullopt}};
    for (int level = 1; level < parts.getMaxUpgradePartsLevel(type, grade); ++level)
        line.fromLevel.emplace_back(parts.getUpgradePartsAsset(type, grade, level + 1));
    return line;
}

std::vector<PriceLine> allPrices()
{
    std::vector<PriceLine> lines;
    for (int type = 0; type < MainWeaponType::Count; ++type)
        lines.push_back(mainWeaponPrices(type));
    for (int skill = 0; skill < WeaponSkill::Count; ++skill)
        lines.push_back(weaponSkillPrices(skill));
    for (int magic = 0; magic < Magic::Count; ++magic)
        lines.push_back(magicPrices(magic));
    for (const qnWeaponData& troop : troops())
        lines.push_back(troopPrices(troop));
    for (int type = 0; type < PartsType::Count; ++type) {
        for (int grade = 1; grade <= MAX_PARTS_GRADE; ++grade)
            lines.push_back(partsPrices(type, grade));
    }
    return lines;
}

/// A rich player at the end of the second episode, with every line but the one tried at its top, so that no gate
/// closes a line and every price shows.
class PricesTest : public LobbyWindowTest {
protected:
    void SetUp() override
    {
        LobbyWindowTest::SetUp();
        for (int region = 1; region < CURRENT_REGION_SIZE; ++region)
            progress().setClearRegion(region);
        progress().progressRegion = CURRENT_REGION_SIZE;
        raiseEverything();
    }

    static void raiseEverything()
    {
        for (int type = 0; type < MainWeaponType::Count; ++type)
            progress().setMainWeaponLevel(type, upgrades().getMainWeaponData(type, 1).max_upgrade_level);
        for (int skill = 0; skill < WeaponSkill::Count; ++skill)
            progress().setWeaponSkillLevel(skill, upgrades().getMainWeaponSkillData(skill, 1).max_upgrade_level);
        for (int magic = 0; magic < Magic::Count; ++magic)
            progress().magicLevel[static_cast<std::size_t>(magic)] =
                upgrades().getMagicSkillData(magic, 1).max_upgrade_level;
    }

    /// The resources in the rows of the front window's price panel: each icon with the number beside it.
    static qnGameResourceData shownPrice()
    {
        std::vector<std::pair<int, rt::Rect>> icons;
        std::vector<std::pair<int, rt::Rect>> amounts;
        forEachShown(panel(), [&](const rt::Node& node) {
            if (const auto* icon = dynamic_cast<const qnSprite*>(&node)) {
                const auto* resource = std::ranges::find(RESOURCE_ICONS, icon->getSpriteName());
                if (resource != RESOURCE_ICONS.end())
                    icons.emplace_back(resource - RESOURCE_ICONS.begin(), node.getWorldBoundingBox());
            }
            if (const auto* label = dynamic_cast<const rt::TextNode*>(&node)) {
                const std::string text = label->getString();
                if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
                    amounts.emplace_back(std::stoi(text), node.getWorldBoundingBox());
            }
        });
        qnGameResourceData price;
        for (const auto& [resource, icon] : icons) {
            for (const auto& [amount, box] : amounts) {
                if (std::abs(box.centre().y - icon.centre().y) < PRICE_ROW_HEIGHT / 2 * uiScale())
                    price.addValue(resource, amount);
            }
        }
        return price;
    }

    /// Given no more than the panel shows, the player takes the offer with a tap and has nothing left.
    /// @param show Makes the panel show what the save now holds.
    void expectChargesWhatItShows(const std::string& what, const std::function<void()>& show, const char* button,
                                  const std::function<bool()>& taken)
    {
        SCOPED_TRACE(what);
        show();
        const qnGameResourceData shown = shownPrice();
        setPurse(shown);
        show();
        tap(button);
        EXPECT_TRUE(taken()) << "what the panel shows does not pay for it";
        expectPaid(shown);
    }

    /// Selects a cell of the front window's grid or board.
    void selectCell(int cell)
    {
        dynamic_cast<qnInventoryListener&>(*frontWindow()).selectInventory(*frontWindow(), cell);
        play("wait 0.1");
    }

private:
    static constexpr float PRICE_ROW_HEIGHT = 50;

    template <class Visit>
    static void forEachShown(const rt::Node& node, const Visit& visit)
    {
        if (!node.isVisible() || node.getOpacity() <= 0)
            return;
        visit(node);
        for (const rt::Ref<rt::Node>& child : node.getChildren())
            forEachShown(*child, visit);
    }
};

TEST_F(PricesTest, NoPriceOfTheTablesTakesMoreResourcesThanAPanelShows)
{
    int prices = 0;
    for (const PriceLine& line : allPrices()) {
        for (int level = 0; level < std::ssize(line.fromLevel); ++level) {
            if (const auto& price = line.fromLevel[static_cast<std::size_t>(level)]) {
                ++prices;
                EXPECT_LE(countTaken(*price), SHOWN_RESOURCES) << line.name << " from level " << level;
            }
        }
    }
    EXPECT_GT(prices, 2000) << "the tables were not read";
}

TEST_F(PricesTest, TheArmsPanelsChargeWhatTheyShow)
{
    tap(Button::UPGRADES, Button::WEAPON_TAB);
    for (int type = 0; type < MainWeaponType::Count; ++type) {
        for (const int level : mainWeaponPrices(type).levelsOfEachKind()) {
            raiseEverything();
            progress().setMainWeaponLevel(type, level);
            expectChargesWhatItShows(
                formatText("%s from level %d", MAIN_WEAPON_TYPE_NAMES[type], level),
                [&] { tap(WEAPON_BUTTONS[static_cast<std::size_t>(type)]); }, Button::UPGRADE,
                [&] { return progress().getMainWeaponLevel(type) == level + 1; });
        }
    }

    tap(Button::SKILL_TAB);
    for (int skill = 0; skill < WeaponSkill::Count; ++skill) {
        for (const int level : weaponSkillPrices(skill).levelsOfEachKind()) {
            raiseEverything();
            progress().setWeaponSkillLevel(skill, level);
            expectChargesWhatItShows(
                formatText("%s from level %d", WEAPON_SKILL_NAMES[skill], level),
                [&] { tap("ui/abutton_" + std::to_string(skill)); }, Button::UPGRADE,
                [&] { return progress().getWeaponSkillLevel(skill) == level + 1; });
        }
    }

    tap(Button::MAGIC_TAB);
    for (int magic = 0; magic < Magic::Count; ++magic) {
        for (const int level : magicPrices(magic).levelsOfEachKind()) {
            raiseEverything();
            progress().magicLevel[static_cast<std::size_t>(magic)] = level;
            expectChargesWhatItShows(
                formatText("%s from level %d", MAGIC_NAMES[magic], level), [&] { selectCell(magic); }, Button::UPGRADE,
                [&] { return progress().getMagicLevel(magic) == level + 1; });
        }
    }

    tap(Button::TROOP_TAB);
    const std::vector<qnWeaponData> rows = troops();
    for (int cell = 0; cell < std::ssize(rows); ++cell) {
        const int troop = rows[static_cast<std::size_t>(cell)].weapon_index;
        for (const int level : troopPrices(rows[static_cast<std::size_t>(cell)]).levelsOfEachKind()) {
            progress().troopOpened[static_cast<std::size_t>(troop)] = level > 0;
            progress().setTroopLevel(troop, std::max(level, 1));
            expectChargesWhatItShows(
                formatText("troop %d from level %d", troop, level), [&] { selectCell(cell); },
                level > 0 ? Button::UPGRADE : Button::BUY,
                [&] {
                    return level > 0 ? progress().getTroopLevel(troop) == level + 1 : progress().isTroopOpened(troop);
                });
        }
    }
}

TEST_F(PricesTest, ThePartsPanelsChargeWhatTheyShow)
{
    const auto tryParts = [&](int type, int uniqueIndex) {
        for (int grade = 1; grade <= MAX_PARTS_GRADE; ++grade) {
            for (const int level : partsPrices(type, grade).levelsOfEachKind()) {
                qnUpgradePartsSaveData& part = progress().getInventoryDataByUniqueIndex(uniqueIndex).part;
                part.grade = grade;
                part.level = level;
                const auto show = [&] {
                    frontWindow()->requireUpdateUpgradeWindow(ButtonKind::Equip);
                    play("wait 0.1");
                };
                expectChargesWhatItShows(formatText("type %d grade %d from level %d", type, grade, level), show,
                                         Button::UPGRADE, [&] { return part.level == level + 1; });
            }
        }
        play("back\nwait 0.5");
    };
    tap(Button::UPGRADES);
    for (int slot = 0; slot < CastleSlot::Count; ++slot) {
        tap(CASTLE_BUTTONS[static_cast<std::size_t>(slot)]);
        tryParts(getUpgradePartsTypeByCastleParts(slot), progress().castlePartsSlot[static_cast<std::size_t>(slot)]);
    }
    tap(Button::HERO_TAB);
    for (int slot = 0; slot < HeroSlot::Count; ++slot) {
        tap(HERO_BUTTONS[static_cast<std::size_t>(slot)]);
        tryParts(getUpgradePartsTypeByHeroParts(slot), progress().heroPartsSlot[static_cast<std::size_t>(slot)]);
    }
}

} // namespace
