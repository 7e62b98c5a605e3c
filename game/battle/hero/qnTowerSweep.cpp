/*
 * Strikes enemies in a rectangle around the castle, timed by a sprite's animation. start() stores
 * the kind of attack and shows the sprite, and update() keeps it at the castle, strikes once and
 * clears up. The flame and the scythe differ only in the data they pass to start().
 */
#include "game/battle/hero/qnTowerSweep.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnWeapon.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/upgrade/qnUpgrade.h"

namespace {

constexpr rt::Vec2 SPRITE_OFFSET{7, 34};

} // namespace

void strikeEnemiesIn(const qnRect<float>& area, rt::Vec2 origin, const qnDamageData& damage, bool showBoom)
{
    // The area is shifted, not scaled. From an origin of (100, 50), the scythe's area covers x 280
    // to 560 and y 16 to 220.
    const qnRect<float> rect{origin.x + area.x1, origin.y + area.y1, origin.x + area.x2, origin.y + area.y2};
    const qnUnitList enemies =
        qnBattle::getAppObjectManager()->findBasisObjects(rect, {.filter = qnWeapon::getTargetFaction()});
    qnDefaultObject::sendDamageToTarget(nullptr, enemies, damage, qnBattle::getTower(), showBoom);
}

void qnTowerSweep::start(const Kind& kind, const qnDamageData& damage)
{
    m_kind = kind;
    m_damage = damage;
    m_sprite.reset(makeEffectSprite(kind.spriteId));
    qnBattle::getCurrentGameMap()->addChild(m_sprite.get(), DrawPriority::HERO_FLAME);
    scheduleUpdate();
    // Run at once, so that the sprite is at the castle before it is first drawn and not at the
    // map's origin.
    update(0);
}

void qnTowerSweep::update(float /*dt*/)
{
    const rt::Vec2 towerPos = qnBattle::getTower()->getPos();
    const bool over = !m_sprite || m_sprite->isEndAnimation();
    // An animation that ends before its strike frame still strikes, so the damage is not lost. The
    // area is laid around the castle where it stands now, not where it stood at the start.
    if (!m_struck && (over || m_sprite->getFrameId() >= m_kind.strikeFrame)) {
        m_struck = true;
        qnGame::getInstance()->playSound(m_kind.sound);
        strikeEnemiesIn(m_kind.area, towerPos, m_damage, false);
    }
    if (over) {
        // The sprite is a child of the map, so it has to be let go separately from this node.
        m_sprite.reset();
        removeFromParent();
    } else {
        m_sprite->setPosition(towerPos + SPRITE_OFFSET);
    }
}

void qnTowerFlame::initFlame()
{
    const qnDefaultObject& tower = *qnBattle::getTower();
    // The damage is read from the main weapon's flame skill when the burst starts, so a later
    // upgrade does not change a burst under way.
    start({.spriteId = "effect_60", .strikeFrame = 8, .sound = "sound/mage/skill_fire", .area = {0, 0, 335, 175}},
          {.attackerId = tower.getUniqueId(),
           .damage = qnUpgrade::getInstance()->getCurrentMainWeaponSkillData(WeaponSkill::Flame).value,
           .sourcePos = tower.getPos(),
           .hitPos = tower.getPos(),
           .damageType = DAMAGE_TYPE_FIRE});
}

void qnTowerScythe::initScythe(const qnDamageData& damage)
{
    start({.spriteId = "effect_76", .strikeFrame = 4, .sound = "sound/snd_attack_hit_1", .area = {180, -34, 460, 170}},
          damage);
}
