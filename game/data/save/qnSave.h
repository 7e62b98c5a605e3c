#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/ids/Languages.h"
#include "game/data/ids/Milestones.h"
#include "game/data/save/SaveFile.h"
#include "game/data/save/qnGameProgressData.h"

#include <optional>
#include <string>

/// The player's settings. Its bytes are the settings file.
struct qnConfigData {
    std::uint8_t useBgm = 1;
    std::uint8_t useSound = 1;
    std::uint8_t usePush = 1;
    std::uint8_t reservedSwitch = 0;
    int language = Language::English;
    std::uint8_t hideBloodEffect = 0;
    std::array<std::uint8_t, 3> reservedSwitches{};
    int enableIdleTimer = 0;
    int reserved = 0;
};

/// The player's settings and progress, and the files that keep them. Setters only change memory; the caller saves.
/// A file is replaced whole or not at all: a save that fails returns false and leaves the old one. The first save that
/// fails tells the player, and so does the first after a whole save of the progress has succeeded.
class qnSave : public qnSingleton<qnSave> {
public:
    /// Reads the settings and the date of the last ad.
    qnSave();

    /// Makes the progress a new player's. The parts table comes first.
    void initSaveData();
    /// False, with the progress unchanged, when there is no usable save. Where the save cannot be read, the one before
    /// it is, and the player is told.
    bool loadGame();
    /// Writes the progress and the timer dates.
    bool saveGame();
    bool loadExGame();
    bool saveExGame();
    bool saveConfig();

    /// Whether the last sign-in to the games service succeeded; nothing when there never was one.
    std::optional<bool> isGCSignInSuccess() const;
    void setGCSignIn(bool signedIn);

    const qnDateData& getLatestSeeAdTime() const { return m_lastAdSeenDate; }
    /// Stores now as the date on which an ad was last watched.
    void saveLatestSeeAdTime();

    bool isUseBgm() const { return m_config.useBgm != 0; }
    void setUseBgm(bool use) { m_config.useBgm = use; }
    bool isUseSound() const { return m_config.useSound != 0; }
    void setUseSound(bool use) { m_config.useSound = use; }
    bool isUsePush() const { return m_config.usePush != 0; }
    void setUsePush(bool use) { m_config.usePush = use; }
    int getLanguage() const { return m_config.language; }
    void setLanguage(int language) { m_config.language = language; }
    bool isHideBloodEffect() const { return m_config.hideBloodEffect != 0; }
    void setHideBloodEffect(bool hide) { m_config.hideBloodEffect = hide; }
    /// True lets the screen sleep.
    bool isEnabledIdleTimer() const { return m_config.enableIdleTimer != 0; }
    void setEnableIdleTimer(bool enable) { m_config.enableIdleTimer = enable; }

    const qnGameProgressData& getGameProgressData() const { return m_progress; }
    qnGameProgressData& getGameProgressDataRef() { return m_progress; }
    const qnGameProgressDataEx& getGameProgressDataEx() const { return m_timerDates; }
    qnGameProgressDataEx& getGameProgressDataExRef() { return m_timerDates; }

    const qnGameResourceData& getAsset() const { return m_progress.playerAsset; }
    int getAsset(int resource) const { return m_progress.playerAsset.getValue(resource); }
    void addAsset(int resource, int amount);
    /// Reports to analytics, and does not count toward the earned totals.
    void addAsset(const qnGameResourceData& amounts);
    /// Stops at 0.
    void useAsset(int resource, int amount);
    /// Reports to analytics as well.
    void useAsset(const qnGameResourceData& amounts);
    bool isCanUseAsset(int resource, int amount) const { return getAsset(resource) >= amount; }
    bool isCanUseAsset(const qnGameResourceData& amounts) const;

    /// The BuildingKind on a field of the home base.
    int getRegionBuilding(int field) const;
    void setRegionBuilding(int field, int kind);
    bool isRegionBuildingConstructed(int field) const;
    void setRegionBuildingConstructed(int field, bool constructed);
    bool isRegionBuildingProduced(int field) const;
    void setRegionBuildingProduced(int field, bool produced);
    qnDateData getRegionBuildingConstructStartDate(int field) const;
    void setRegionBuildingConstructStartDate(int field, const qnDateData& date);
    qnDateData getRegionBuildingProduceStartDate(int field) const;
    void setRegionBuildingProduceStartDate(int field, const qnDateData& date);
    bool isOpenedConstructField(int field) const;
    /// What the player must do to open a field.
    std::string getRequireConstructFieldMessage(int field) const;
    int getOpenedAssaultTroopsSize() const;
    bool isOpenedMiniRegion(int miniRegion) const;

    bool isCompleteTutorial(int tutorial) const;
    void setCompleteTutorial(int tutorial, bool complete);
    bool isSeeCinemaScene(int index) const;
    void setSeeCinemaScene(int index);

    int getContinuationConnectDay() const { return m_progress.connectDay; }
    /// Also makes now the date of the last connection.
    void setContinuationConnectDay(int day);
    /// Starts the castle's health restore.
    void setStageEndDate();
    /// Starts every running timer afresh.
    void resetTime();

    int getMainWeaponSkillLevel(int skill) const { return m_progress.getWeaponSkillLevel(skill); }
    void selectArrowType(int skill) { m_progress.selectedArrowType = static_cast<std::int8_t>(skill); }
    int getMainWeaponAverageTowerUpgradeLevelForShow() const;
    static int getMaxMultishotLevelByEpisode(int episode);
    bool isCanUpgradeMultishot() const;
    bool isCanUpgradeFlame() const;

    bool isAutoAttack() const { return m_progress.autoAttack != 0; }
    void setAutoAttack(bool on) { m_progress.autoAttack = on; }
    bool isEnableAutoAttack() const;

    // Whoever changes an equipped part has the sums computed again.
    void updateTowerStat();
    void updateHeroStat();
    const qnUpgradePartsStat& getCurrentMaxTowerStat() const { return m_towerStats.max; }
    const qnUpgradePartsStat& getCurrentMaxHeroStat() const { return m_heroStats.max; }
    /// The share of the maximum that comes from the parts' levels.
    const qnUpgradePartsStat& getCurrentAdditionalTowerStat() const { return m_towerStats.additional; }
    int getCurrentEquippedHeroSkill() const;
    float getEquippedAverageHeroPartsGradeFloat() const;

    static bool isMaxPrisonerSize() { return false; }
    static bool isTowerRadarEnabled() { return true; }

private:
    struct EquippedStats {
        qnUpgradePartsStat max{};
        qnUpgradePartsStat additional{};
    };

    void loadLatestSeeAdTime();
    SaveFile::MovedAside clearUnusableSave();
    /// Replaces the file, and tells the player of a failure.
    bool store(const SaveFile::Shape& file, const std::string& bytes);
    /// False.
    bool tellSavingFails(std::error_code error);
    EquippedStats sumEquippedStats(const std::array<int, qnGameProgressData::EQUIP_SLOTS>& slots, int count) const;

    qnDateData m_lastAdSeenDate;
    qnConfigData m_config;
    qnGameProgressData m_progress;
    qnGameProgressDataEx m_timerDates;
    EquippedStats m_towerStats;
    EquippedStats m_heroStats;
    bool m_unusableSaveInPlace = false; ///< It could not be moved aside yet, and must not be written over.
    bool m_toldSavingFails = false;
};
