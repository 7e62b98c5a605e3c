#include "game/lobby/upgrade/parts/qnWindowUpgradeHero.h"

#include "engine/util/qnNumbers.h"
#include "game/data/parts/qnPartsSprites.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeHeroParts.h"
#include "game/ui/NumberTexts.h"
#include "game/ui/Texts.h"

namespace {

constexpr std::array<const char*, HeroSlot::Count> SLOT_BUTTONS{"ui/hbutton_0", "ui/hbutton_1", "ui/hbutton_3",
                                                                "ui/hbutton_2"};
constexpr rt::Vec2 SLOT_CENTRES[HeroSlot::Count] = {{279, -92}, {460, -252}, {279, -416}, {100, -252}};
constexpr Placement HERO{.at = {279, 183}, .scale = 2, .z = 100};
constexpr int STAT_DECIMALS = 1;

} // namespace

qnWindowUpgradeHero::qnWindowUpgradeHero()
    : qnWindowUpgradeSlots(
          {.background = "ui/back_5", .slotButtons = SLOT_BUTTONS, .firstPartsType = PartsType::Head, .figure = HERO})
{}

void qnWindowUpgradeHero::updateUpgradeInfo()
{
    const qnUpgradePartsStat& stats = qnSave::getInstance()->getCurrentMaxHeroStat();
    setExplanationWindow(getText(
        "hero_info_desc", truncateToInt(stats[Stat::Damage]), formatNumber(stats[Stat::Mana], STAT_DECIMALS),
        formatNumber(stats[Stat::Critical], STAT_DECIMALS), formatNumber(stats[Stat::Piercing], STAT_DECIMALS)));
    removeButtons();
    setDetailExplanation(getText("hero_info_detail"));
    addButton(ButtonKind::Upgrade, getButtonPos(0, 1), true);
}

qnSprite* qnWindowUpgradeHero::makeFigure() const
{
    return makeHeroSpriteByParts(qnSave::getInstance()->getGameProgressData().heroPartsSlot).sprite;
}

qnWindowUpgradeParts* qnWindowUpgradeHero::makePartsWindow() const
{
    return rt::make<qnWindowUpgradeHeroParts>();
}

rt::Vec2 qnWindowUpgradeHero::getSubItemPos(int slot) const
{
    return fromPageBg(SLOT_CENTRES[slot]);
}
