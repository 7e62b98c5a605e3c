/*
 * Supplies the hero's side of a page of equipment slots, while the base class holds the page
 * itself. The constructor hands over the pictures and the first part type, and the overrides give
 * the figure, the slot places and the window for parts. The panel shows stats and no price, so its
 * upgrade button is enabled without an offer.
 */
#include "game/lobby/upgrade/parts/qnWindowUpgradeHero.h"

#include "game/data/parts/qnPartsSprites.h"
#include "game/data/save/qnSave.h"
#include "game/lobby/upgrade/parts/qnWindowUpgradeHeroParts.h"
#include "game/ui/Texts.h"
#include "game/ui/parts/PartsTexts.h"

namespace {

// Indexed by slot, like the centres below. The sprite numbers do not follow that order: slot 2
// uses hbutton_3 and slot 3 uses hbutton_2.
constexpr std::array<const char*, HeroSlot::Count> SLOT_BUTTONS{"ui/hbutton_0", "ui/hbutton_1", "ui/hbutton_3",
                                                                "ui/hbutton_2"};
constexpr rt::Vec2 SLOT_CENTRES[HeroSlot::Count] = {{279, -92}, {460, -252}, {279, -416}, {100, -252}};
constexpr Placement HERO{.at = {279, 183}, .scale = 2, .z = 100};

} // namespace

qnWindowUpgradeHero::qnWindowUpgradeHero()
    : qnWindowUpgradeSlots(
          {.background = "ui/back_5", .slotButtons = SLOT_BUTTONS, .firstPartsType = PartsType::Head, .figure = HERO})
{}

void qnWindowUpgradeHero::updateUpgradeInfo()
{
    const qnUpgradePartsStat& stats = qnSave::getInstance()->getCurrentMaxHeroStat();
    const auto shown = [&](int stat) { return formatStat(stat, stats[stat], true); };
    setExplanationWindow(getText("hero_info_desc", shown(Stat::Damage), shown(Stat::Mana), shown(Stat::Critical),
                                 shown(Stat::Piercing)));
    // Must precede setDetailExplanation, which adds the detail button; the other way round that
    // button would be removed again.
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
