/*
 * Gives the shared upgrade-line page what it asks about the special arrows: stored levels, table
 * rows, wording, and the conditions that hold back the gated Flame line.
 */
#pragma once

#include "game/lobby/upgrade/arms/qnWindowUpgradeLines.h"

/// The hub's page of the main gun's special arrows, by WeaponSkill.
class qnWindowUpgradeMainWeaponSkill : public qnWindowUpgradeLines {
public:
    qnWindowUpgradeMainWeaponSkill();

private:
    int getLevel(int skill) const override;
    void setLevel(int skill, int level) override;
    const qnUpgradeData& getRow(int skill, int level) const override;
    std::string describeLevels(int skill) const override;
    std::string getDetailText(int skill) const override;
    bool isGateOpen() const override;
    int getRequiredLevel(int flameLevel) const override;
};
