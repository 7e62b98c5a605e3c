/*
 * Puts a damaged table into a fresh headless game, starts the game on it, and calls the code that
 * looks things up in the tables. An input carries the table's name on its first line and the
 * deciphered text after it, and the seeds are built in the same form from the baked tables. After
 * the general lookups for upgrades, parts, regions and a boss invasion, the same table is read
 * again row by row, and each row's first cell is tried as an id. An input counts as taken when
 * that second reading finds at least one row.
 */
#include "game/data/hub/BuildingInfo.h"
#include "game/data/hub/qnPurchase.h"
#include "game/data/reader/TableCipher.h"
#include "game/data/reader/qnTableFile.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/data/tables/qnShop.h"
#include "game/data/tables/qnStringManager.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "platform/desktop/WholeFile.h"
#include "tests/fuzz/Target.h"
#include "tests/support/game/HeadlessGame.h"

#include <algorithm>

namespace fuzz {
namespace {

constexpr const char* TABLES[] = {"constant",
                                  "string",
                                  "object",
                                  "weapon",
                                  "stage",
                                  "region",
                                  "effect",
                                  "shop",
                                  "fcookie",
                                  "upgrade_tower",
                                  "upgrade_main_weapon",
                                  "upgrade_magic",
                                  "upgrade_parts_price",
                                  "upgrade_parts",
                                  "upgrade_main_weapon_skill"};

/// Enough for the header, the lines that are taken by position, and a few rows.
constexpr int SEED_LINES = 14;

/// An input is the name of a table on a line of its own, and then the deciphered file.
class TableTarget : public Target {
public:
    std::vector<std::string> seeds() override
    {
        std::vector<std::string> inputs;
        for (const std::string table : TABLES) {
            std::string text = desktop::readWholeFile(STONEWHEEL_ASSET_DIR "/res/" + getTableAssetName(table)).value();
            decryptLine(TABLE_KEY, text);
            int lines = 0;
            // Only line breaks raise the count, because && stops at other characters. The search
            // ends on the fourteenth break, which is left out of the seed; a table with fewer
            // breaks is taken whole.
            const auto end =
                std::ranges::find_if(text, [&](char each) { return each == '\n' && ++lines == SEED_LINES; });
            inputs.push_back(table + "\n" + std::string(text.begin(), end));
        }
        return inputs;
    }

    bool feed(const std::string& input) override
    {
        // For "shop\nabc" the name is "shop" and the text starts at 4 + 1 = 5. Without a line
        // break, find returns npos and the whole input is the name.
        const std::string table = input.substr(0, input.find('\n'));
        // The comparison is by content, since one side is a std::string. Unknown names are turned
        // away before the costly start of a game.
        if (std::ranges::count(TABLES, table) == 0)
            return false;
        // A world of its own for each input, unlike the targets that keep one game throughout.
        test::HeadlessGame world;
        // Set before the input's table, because the input may itself be the object table.
        world.setRows("object", {"id=npc_1, object_type=npc;spawn"});
        // The min matters for a bare name: "shop" has size 4, and substr(5) would throw, while
        // substr(4) gives an empty table.
        world.setTableFile(table, input.substr(std::min(table.size() + 1, input.size())));
        world.startGame();

        useUpgrades();
        useParts();
        qnRegionManager::getInstance()->getRegionIdListByProgressRegion(1);
        world.game().startBossInvade(1);

        bool hasRows = false;
        qnTableFile file(table);
        while (const auto row = file.nextRow()) {
            hasRows = true;
            useRow(row->at(0));
        }
        return hasRows;
    }

private:
    static void useUpgrades()
    {
        const qnUpgrade& upgrades = *qnUpgrade::getInstance();
        for (int line = 0; line < Magic::Count; ++line) {
            // The top level is the one that the table itself claims, so the price is asked for at
            // a level that the input chooses.
            const int last = upgrades.getCurrentMagicSkillData(line).max_upgrade_level;
            upgrades.getMagicSkillData(line, last).getUpgradeAsset(last);
            upgrades.getCurrentMainWeaponData(line).getUpgradeAsset(1);
            test::HeadlessGame::progress().isMagicOpened(line);
            getProduceTimeSec(line);
        }
        test::HeadlessGame::save().isCanUpgradeMultishot();
        test::HeadlessGame::save().isCanUpgradeFlame();
    }

    static void useParts()
    {
        const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
        std::vector<int> templates;
        parts.getUpgradePartsIndex(templates, PartsType::Any, 0, 0);
        // Each template that the table offers is made into a part and priced at the highest level
        // for its type and grade.
        for (const int index : templates) {
            const qnUpgradePartsData part = parts.makeUpgradePartsDataAppliedRandom(index, true, 0);
            part.getUpgradeAsset(parts.getMaxUpgradePartsLevel(part.parts_type, part.grade));
        }
    }

    static void useRow(const qnTableCell& id)
    {
        // The id goes to the string, weapon and shop lookups whatever table it came from, so they
        // also meet ids that they do not hold. The arguments are a whole number, a text and a
        // fraction, so that placeholders in a damaged string meet different types.
        qnStringManager::getInstance()->formatString(id.text(), 1, "text", 0.5);
        const qnUpgradeData& price = qnWeaponManager::getInstance()->getWeaponData(id.text()).price;
        price.getUpgradeAsset(price.max_upgrade_level);
        // An item with index 0 is not bought.
        if (const qnShopItem& item = qnShop::getInstance()->getShopItem(id.integer()); item.index != 0)
            qnPurchase::getInstance()->purchaseComplete(item);
    }
};

} // namespace

std::unique_ptr<Target> makeTableTarget()
{
    return std::make_unique<TableTarget>();
}

} // namespace fuzz
