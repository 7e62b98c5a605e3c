#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/ids/DamageTypes.h"
#include "game/data/ids/UpgradeTypes.h"
#include "game/data/upgrade/qnUpgradeData.h"

#include <optional>
#include <vector>

/// The levels of the main gun's upgrades, its weapon skills and the magics. Levels count from 1. A level that a line
/// lacks gives the nearest one, and a line with no levels gives a row of defaults.
class qnUpgrade : public qnSingleton<qnUpgrade> {
public:
    void init();

    const qnUpgradeDataMainWeapon& getMainWeaponData(int type, int level) const;
    const qnUpgradeDataMainWeaponSkill& getMainWeaponSkillData(int skill, int level) const;
    const qnUpgradeDataMagic& getMagicSkillData(int magic, int level) const;

    // At the player's level.
    const qnUpgradeDataMainWeapon& getCurrentMainWeaponData(int type) const;
    const qnUpgradeDataMainWeaponSkill& getCurrentMainWeaponSkillData(int skill) const;
    const qnUpgradeDataMagic& getCurrentMagicSkillData(int magic) const;
    float getCurrentReloadTime() const;
    int getCurrentMaxAmmo() const;

    /// Seconds between two shots of the main gun.
    float getCurrentAttackSpeed() const { return m_attackSpeed; }
    /// The same while it reloads.
    float getCurrentReloadAttackSpeed() const { return m_reloadAttackSpeed; }

    /// The level that a magic must reach before those that depend on it open.
    int getMinUpgradeLevelForMagic(int magic) const;

    // The highest level to which a line can be raised; nothing for a line that its sheet gives no levels.
    std::optional<int> getMaxMainWeaponLevel(int type) const;
    std::optional<int> getMaxMainWeaponSkillLevel(int skill) const;
    std::optional<int> getMaxMagicLevel(int magic) const;

private:
    void readMainWeaponSheet();
    void readWeaponSkillSheet();
    void readMagicSheet();

    std::array<int, Magic::Count> m_magicMinLevels{};
    std::array<std::vector<qnUpgradeDataMainWeapon>, MainWeaponType::Count> m_mainWeapon;
    std::array<std::vector<qnUpgradeDataMainWeaponSkill>, WeaponSkill::Count> m_weaponSkill;
    std::array<std::vector<qnUpgradeDataMagic>, Magic::Count> m_magic;
    float m_attackSpeed = 0;
    float m_reloadAttackSpeed = 0;
};

/// The level that the five other main-weapon types must reach before multishot may rise to a level.
int requireUpgradeLevelForMultishot(int level);
/// The level that the five other weapon skills must reach before flame may rise to a level.
int requireUpgradeLevelForFlame(int level);
float getSeperateArrowDamageRatioByMultishotLevel(int level);
