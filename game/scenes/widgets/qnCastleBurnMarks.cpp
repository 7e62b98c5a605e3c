/*
 * Adds one fire sprite per place and shows as many of them as the castle's health state calls for.
 * The constructor sets the first state; after that the owner must call updateTowerBurnEffect() to
 * follow the save.
 */
#include "game/scenes/widgets/qnCastleBurnMarks.h"

#include "game/battle/components/qnTowerComponents.h"
#include "game/data/save/qnSave.h"
#include "game/ui/Layout.h"

qnCastleBurnMarks::qnCastleBurnMarks(const Places& places)
{
    for (const rt::Vec2& at : places)
        addSprite(*this, FIRE_SPRITE, {.at = at});
    updateTowerBurnEffect();
}

void qnCastleBurnMarks::updateTowerBurnEffect()
{
    const qnSave& save = *qnSave::getInstance();
    int burning = qnTowerHealth::getHealthState(save.getGameProgressData().castleHealth /
                                                save.getCurrentMaxTowerStat()[Stat::Health]);
    // Counts down along the children, so with 2 burning the first two show and the third is
    // hidden. This needs the fires to be the sole children, in the order of Places.
    for (rt::Node* fire : getChildren())
        fire->setVisible(burning-- > 0);
}
