#pragma once

#include "game/lobby/upgrade/parts/qnWindowUpgradeParts.h"

/// The window in which the castle's parts are equipped, upgraded and sold.
class qnWindowUpgradeTowerParts : public qnWindowUpgradeParts {
public:
    qnWindowUpgradeTowerParts();

private:
    qnSprite* makePreview(const EquipSlots& slots) const override;
    std::string getDetailText(const qnUpgradePartsData& part) const override;
};
