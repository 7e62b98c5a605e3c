#include "game/battle/hero/qnWeaponHeroSkill.h"

#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSprite.h"
#include "game/battle/hero/HeroSkillCasts.h"
#include "game/battle/hero/qnTowerSweep.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/battle/weapons/qnWeaponAssault.h"
#include "game/data/hub/qnGame.h"
#include "game/data/parts/EffectSprite.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnGameObjectManager.h"

namespace {

struct SkillHit {
    qnDamageType type = DAMAGE_TYPE_NORMAL;
    float power = 1; ///< Times the hero's.
    float attributeChance = 0;
    float attributeValue = 0;
};

/// By HeroSkill.
constexpr std::array<SkillHit, static_cast<std::size_t>(HeroSkill::Count)> SKILL_HITS = {{
    {DAMAGE_TYPE_NORMAL, 1},
    {DAMAGE_TYPE_NORMAL, 1},
    {DAMAGE_TYPE_FIRE, 1},
    {DAMAGE_TYPE_FIRE, 1.2f},
    {DAMAGE_TYPE_NORMAL, 0.8f},
    {DAMAGE_TYPE_ICE, 0.4f, 100, 1.3f},
    {DAMAGE_TYPE_DARK, 0.3f, 100, 12},
    {DAMAGE_TYPE_FIRE, 1.2f},
    {DAMAGE_TYPE_NORMAL, 1.3f},
    {DAMAGE_TYPE_NORMAL, 0.8f},
}};

constexpr float BIG_BOW_HEIGHT = 400;      ///< At the left edge of the window, at a UI scale of 1.
constexpr rt::Vec2 BIG_ARROW_NOCK{297, 0}; ///< In the bow's picture, where the loosed arrow takes over from it.
constexpr int BIG_ARROW_FRAME = 5;
constexpr int Z_BIG_BOW = 1;

// From the castle.
constexpr qnRect<float> STORM_AREA{0, 0, 960, 640};
constexpr qnRect<float> BOMB_AREA{350, 0, 610, 300};
constexpr rt::Vec2 BOMB_POS{480, 0};

constexpr float STORM_DELAY = 0.2f;
constexpr int BOMB_FRAME = 2;

rt::Vec2 getBigBowPos()
{
    return {0, BIG_BOW_HEIGHT * g_defaultScale.y};
}

} // namespace

qnDamageData qnWeaponHeroSkill::makeDamageData(rt::Vec2 pos) const
{
    const auto index = static_cast<std::size_t>(m_data.weapon_index);
    const SkillHit hit = index < SKILL_HITS.size() ? SKILL_HITS[index] : SkillHit();
    return {.damage = qnSave::getInstance()->getCurrentMaxHeroStat()[Stat::Damage] * hit.power,
            .sourcePos = pos,
            .hitPos = pos,
            .damageType = hit.type,
            .attributeChance = hit.attributeChance,
            .attributeValue = hit.attributeValue};
}

qnDamageData qnWeaponHeroSkill::getSkillDamage() const
{
    return makeDamageData(getOwner()->getPos());
}

void qnWeaponHeroSkill::selectWeapon(int /*slot*/)
{
    if (!getOwner())
        return;
    m_elapsed = 0;
    m_strikePending = true;
    cast();
    qnGame::getInstance()->playSound(m_data.use_sound);
    useRequireAmmo();
    useCooltime();
}

void qnWeaponHeroSkill::cast()
{
    qnDefaultObject& tower = *getOwner();
    qnGameMap* map = qnBattle::getCurrentGameMap();
    switch (getSkill()) {
    case HeroSkill::AxeFall:
        return castAxeFall(tower, getSkillDamage());
    case HeroSkill::BigArrow:
        return showBigBow(*map);
    case HeroSkill::ThreeMissiles:
        return castThreeMissiles(getSkillDamage());
    case HeroSkill::CrossKnife:
        return castCrossKnife(getSkillDamage());
    case HeroSkill::RainOfArrows:
        return castRainOfArrows(tower, getSkillDamage());
    case HeroSkill::IceStorm:
        return showIceStorm();
    case HeroSkill::BloodStorm:
        return showBloodStorm();
    case HeroSkill::SkeletonBomb:
        return showSkillSprite("effect_75", map, tower.getPos() + BOMB_POS, DrawPriority::FLOOR_EFFECT);
    case HeroSkill::Scythe:
        return castScythe(tower, getSkillDamage());
    case HeroSkill::LineArrow:
        return castLineArrow(tower, getSkillDamage());
    case HeroSkill::Count:
        return;
    }
}

/// The sprite does not remove itself: it plays on while the battle is paused, and the strike must not be lost.
void qnWeaponHeroSkill::showSkillSprite(const char* effectId, rt::Node* parent, rt::Vec2 pos, int zOrder)
{
    m_skillSprite.reset(makeEffectSprite(effectId));
    if (m_skillSprite) {
        m_skillSprite->setPosition(pos);
        parent->addChild(m_skillSprite.get(), zOrder);
    }
}

/// The bow stands beside the map, in window points, but the arrow that it looses is a unit on the map. The two agree
/// only when the bow is drawn at the map's scale, and the nock is then as far along the map as it is in the picture;
/// at the window's own scale the bow would be drawn smaller than its arrow on any window larger than the design.
void qnWeaponHeroSkill::showBigBow(const qnGameMap& map)
{
    showSkillSprite("effect_59", map.getParent(), getBigBowPos(), Z_BIG_BOW);
    if (m_skillSprite)
        m_skillSprite->setScale(m_skillSprite->getScale() * map.getScale());
}

void qnWeaponHeroSkill::update(float dt)
{
    qnWeapon::update(dt);
    m_elapsed += dt;
    if (m_strikePending && getOwner() && isStrikeDue()) {
        m_strikePending = false;
        strike();
    }
    if (m_skillSprite && m_skillSprite->isEndAnimation())
        m_skillSprite.reset();
}

bool qnWeaponHeroSkill::isStrikeDue() const
{
    if (!m_skillSprite)
        return m_elapsed >= STORM_DELAY;
    const int frame = getSkill() == HeroSkill::BigArrow ? BIG_ARROW_FRAME : BOMB_FRAME;
    return m_skillSprite->getFrameId() >= frame || m_skillSprite->isEndAnimation();
}

/// The part of a skill that comes some time after its cast. Most have none.
void qnWeaponHeroSkill::strike() const
{
    const HeroSkill skill = getSkill();
    if (skill == HeroSkill::BigArrow)
        releaseBigArrow();
    else if (skill == HeroSkill::IceStorm || skill == HeroSkill::BloodStorm)
        strikeEnemiesIn(STORM_AREA, getOwner()->getPos(), getSkillDamage(), true);
    else if (skill == HeroSkill::SkeletonBomb)
        strikeEnemiesIn(BOMB_AREA, getOwner()->getPos(), getSkillDamage(), true);
}

/// The arrow is a unit, which hurts whatever it flies past.
void qnWeaponHeroSkill::releaseBigArrow() const
{
    qnGameObjectData row = qnGameObjectManager::getInstance()->getGameObjectData(m_data.param1);
    row.skill.damage = getSkillDamage().damage;
    const rt::Vec2 pos = qnBattle::getCurrentGameMap()->getMapPosByScreenPos(getBigBowPos()) + BIG_ARROW_NOCK;
    createAlly(row, pos)->setDrawPriority(DrawPriority::FLOOR_EFFECT);
}
