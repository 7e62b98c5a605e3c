/*
 * Feeds deciphered save records to the game's save loader and then plays on with whatever was
 * loaded. The constructor makes a new player's save, which serves both as the seed and as the
 * filling for inputs that stop early. Each feed enciphers the input into the two save files, loads
 * them, and calls the timers, upgrades, inventory and stage code that read the progress. One game
 * lives through all the inputs, so a feed resets the save data at its start and drops the piled-up
 * records at its end.
 */
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/SaveFile.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "tests/fuzz/Target.h"
#include "tests/support/game/HeadlessGame.h"

#include <cstddef>
#include <cstring>
#include <fstream>

namespace fuzz {
namespace {

/// An input is the start of a deciphered save, so that little of the fuzzer's time goes into empty inventory places.
constexpr std::size_t SEED_SIZE = offsetof(qnGameProgressData, partsInventory) + 12 * sizeof(qnInventoryData);

class SaveTarget : public Target, test::HeadlessGame {
public:
    // The game must have started before it can save. The file is read back and deciphered with the
    // same applyKey that feed uses to encipher, so the stored text is in the form that inputs
    // have.
    SaveTarget()
    {
        useBakedContent();
        startGame();
        save().saveGame();
        m_newPlayer = SaveFile::applyKey(SaveFile::read({"gp.qn", 0, sizeof(qnGameProgressData)}).value());
    }

    // Cut after twelve inventory places; feed puts the rest of the record back.
    std::vector<std::string> seeds() override { return {m_newPlayer.substr(0, SEED_SIZE)}; }

    bool feed(const std::string& input) override
    {
        // An input that ends before the parts inventory is written as it is, which tries the
        // loader on short files. A longer one is completed from the new player's record, from the
        // byte where the input stops. The min keeps substr from throwing when the input is longer
        // than that record; the rest is then empty.
        const bool fillsTheFields = input.size() >= offsetof(qnGameProgressData, partsInventory);
        const std::string rest = fillsTheFields ? m_newPlayer.substr(std::min(input.size(), m_newPlayer.size())) : "";
        // Both files get the same bytes, so neither can supply sound data in place of the other.
        for (const char* name : {"gp.qn", "gpex.qn"}) {
            std::ofstream(host.writableFolder() / name, std::ios::binary) << SaveFile::applyKey(input + rest);
            // So that the loader can take nothing but the input.
            std::filesystem::remove(host.writableFolder() / SaveFile::previousOf(name));
        }
        save().initSaveData();
        const bool loaded = save().loadGame();
        if (!loaded && fillsTheFields) {
            // A save that play cannot have written does not load; what the game holds must stand it all the same.
            const std::string record = input + rest;
            // The record can be longer than the structure, so the copy stops at the structure's
            // size.
            std::memcpy(static_cast<void*>(&progress()), record.data(),
                        std::min(record.size(), sizeof(qnGameProgressData)));
            progress().toValueAfterLoad();
            save().updateTowerStat();
            save().updateHeroStat();
        }

        useTimers();
        useUpgrades();
        useInventory();
        useProgress();
        save().resetTime();
        save().saveGame();
        forget();
        return loaded;
    }

private:
    void useTimers()
    {
        game().checkRestoreHealth(&scene());
        game().checkContinusConnectAndReward(&scene());
        game().updateAllPush();
        getPassSecondsAfterDate(save().getGameProgressDataEx().freeDrawAdDate);
        // The loop keeps to valid field numbers, while the dates and states behind them come from
        // the input.
        for (int field = 0; field < BUILDING_FIELD_COUNT; ++field) {
            save().isOpenedConstructField(field);
            getPassSecondsAfterDate(save().getRegionBuildingConstructStartDate(field));
            game().startProduce(field);
        }
    }

    static void useUpgrades()
    {
        const qnUpgrade& upgrades = *qnUpgrade::getInstance();
        for (int line = 0; line < Magic::Count; ++line) {
            upgrades.getCurrentMainWeaponData(line).getUpgradeAsset(progress().getMainWeaponLevel(line));
            upgrades.getCurrentMainWeaponSkillData(line);
            progress().isMagicOpened(line);
        }
        upgrades.getCurrentMagicSkillData(progress().equippedMagic);
        save().isCanUpgradeMultishot();
        save().isCanUpgradeFlame();
        save().getMainWeaponAverageTowerUpgradeLevelForShow();
    }

    static void useInventory()
    {
        save().getCurrentEquippedHeroSkill();
        save().getEquippedAverageHeroPartsGradeFloat();
        progress().isExistNewCastlePartsInInventory();
        // Each part is priced at its own level, added once more as a new entry, and then deleted
        // under its old unique index, so adding and deleting both run on an inventory that the
        // input has laid out.
        for (const int uniqueIndex : progress().getInventoryUniqueIndexHasParts(PartsType::Any)) {
            const qnUpgradePartsData part = progress().getUpgradePartsDataInInventory(uniqueIndex);
            save().useAsset(part.getUpgradeAsset(part.level));
            progress().addToInventory(part, true);
            progress().deleteInventoryData(uniqueIndex);
        }
        progress().addItem(BattleItem::Heal, progress().getItemCount(BattleItem::Power));
    }

    void useProgress()
    {
        game().startStage(game().getCurrentProgressStageData().id, progress().progressRegion);
        game().getDropRatioByStageProgress();
        save().isOpenedMiniRegion(MiniRegion::First);
        progress().setClearRegion(progress().progressRegion);
        // Both amounts come from the input, so the sum handed over may well be negative.
        save().addAsset(save().getAsset() - progress().earnedTotal);
        game().registerScore();
        checkAchievementAfterStageEnd();
    }

    /// Keeps a long run from filling the memory and the folder.
    void forget()
    {
        // The list holds pointers, so the loop clears the members themselves and not copies of
        // them.
        for (auto* lines : {&errors, &missingAssets, &screens.calls, &host.gamesCalls, &host.analyticsCalls})
            lines->clear();
        host.cancelledNotifications.clear();
        host.messageBoxes.clear();
        std::filesystem::remove(host.writableFolder() / "gp.qn.damaged1");
    }

    std::string m_newPlayer;
};

} // namespace

std::unique_ptr<Target> makeSaveTarget()
{
    return std::make_unique<SaveTarget>();
}

} // namespace fuzz
