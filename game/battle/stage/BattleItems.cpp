/*
 * Carries out a used item on the castle of the running battle: it restores health and mana, raises
 * the castle's power for six seconds, or resets cooldowns through the battle listener. Without a
 * castle nothing happens, the cooldown reset included.
 */
#include "game/battle/stage/BattleItems.h"

#include "game/battle/components/qnDebuff.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnBattleListener.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/save/qnSave.h"

namespace {

constexpr float REPAIR_SHARE = 0.3f; ///< Of the greatest health and mana.
constexpr float POWER_UP_RATIO = 2;
constexpr float POWER_UP_SECONDS = 6;
constexpr rt::Vec2 POWER_UP_POS{47, 133};

void repair(qnDefaultObject& tower)
{
    tower.heal(tower.getMaxHealth() * REPAIR_SHARE);
    qnSave& save = *qnSave::getInstance();
    const float maxMana = save.getCurrentMaxTowerStat()[Stat::Mana];
    float& mana = save.getGameProgressDataRef().castleMana;
    // Mana is kept in the saved progress rather than in the unit, so it is topped up and capped
    // here: with a maximum of 100, 50 becomes 80 and 80 becomes 100.
    mana = std::min(mana + maxMana * REPAIR_SHARE, maxMana);
}

void powerUp(qnDefaultObject& tower)
{
    qnDebuff& buff = tower.findOrAddDebuff("buff_power_up");
    buff.setRelativePos(POWER_UP_POS);
    buff.getModifiers().powerRatio = POWER_UP_RATIO;
    buff.init(POWER_UP_SECONDS, "effect_64");
    tower.updateDebuffValue();
}

} // namespace

void useInventoryItem(int type)
{
    qnDefaultObject* tower = qnBattle::getTower();
    if (!tower)
        return;
    switch (type) {
    case BattleItem::Heal:
        repair(*tower);
        break;
    case BattleItem::Power:
        powerUp(*tower);
        break;
    case BattleItem::Cooltime:
        qnBattle::getListener().resetAllCooltime();
        break;
    }
}
