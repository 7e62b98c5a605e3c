#include "game/lobby/upgrade/parts/qnWindowUpgradeTowerParts.h"

#include "game/data/parts/qnPartsSprites.h"
#include "game/ui/Texts.h"

namespace {

constexpr std::array<int, CastleSlot::Count> TAB_PICTURES{26, 22, 20, 28, 24};
// The castle stands on the price rows, right of the sell button: so its flag stays inside the panel and below the
// detail button.
constexpr Placement PREVIEW{.at = {286, 119}, .scale = 0.6f};

} // namespace

qnWindowUpgradeTowerParts::qnWindowUpgradeTowerParts()
    : qnWindowUpgradeParts({.logName = "qnWindowUpgradeTowerParts",
                            .equipped = &qnGameProgressData::castlePartsSlot,
                            .firstPartsType = PartsType::Top,
                            .tabPictures = TAB_PICTURES,
                            .sellButton = {752, -315},
                            .preview = PREVIEW})
{}

qnSprite* qnWindowUpgradeTowerParts::makePreview(const EquipSlots& slots) const
{
    return makeTowerSpriteByParts(slots, FieldType::Land).sprite;
}

std::string qnWindowUpgradeTowerParts::getDetailText(const qnUpgradePartsData&) const
{
    return getText("detail_desc_upgrade_castle");
}
