#pragma once

#include "game/lobby/upgrade/parts/qnWindowUpgradeParts.h"

/// The window in which the hero's parts are equipped, upgraded and sold. It also names a charm's skill and the element
/// of a weapon.
class qnWindowUpgradeHeroParts : public qnWindowUpgradeParts {
public:
    qnWindowUpgradeHeroParts();

private:
    qnSprite* makePreview(const EquipSlots& slots) const override;
    std::string getDetailText(const qnUpgradePartsData& part) const override;
    std::string getKindLine(const qnUpgradePartsData& part) const override;
    void decoratePanel(rt::Node& panel, const qnUpgradePartsData& part) const override;
};
