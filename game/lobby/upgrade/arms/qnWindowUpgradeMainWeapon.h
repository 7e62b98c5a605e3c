#pragma once

#include "game/lobby/upgrade/arms/qnWindowUpgradeLines.h"

/// The hub's page of the main gun's lines, by MainWeaponType. Multishot is also held back by the episode.
class qnWindowUpgradeMainWeapon : public qnWindowUpgradeLines {
public:
    qnWindowUpgradeMainWeapon();

private:
    void initUpgradeWindows() override;
    int getLevel(int type) const override;
    void setLevel(int type, int level) override;
    const qnUpgradeData& getRow(int type, int level) const override;
    std::string describeLevels(int type) const override;
    std::string getDetailText(int type) const override;
    bool isGateOpen() const override;
    int getRequiredLevel(int multishotLevel) const override;
    std::string getGateNote() const override;
};
