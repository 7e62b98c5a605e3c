#pragma once

#include "game/battle/unit/qnScopedNode.h"
#include "game/battle/weapons/qnWeapon.h"

class qnGameMap;
class qnSprite;

/// The `weapon_index` of a hero skill's row.
enum class HeroSkill {
    AxeFall,
    BigArrow,
    ThreeMissiles,
    CrossKnife,
    RainOfArrows,
    IceStorm,
    BloodStorm,
    SkeletonBomb,
    Scythe,
    LineArrow,
    Count
};

/// The weapon of the hero-skill button. Its damage comes from the hero's power, not from its row.
class qnWeaponHeroSkill : public qnWeapon {
public:
    /// Casts the skill. The caller has checked that it can fire.
    void selectWeapon(int slot) override;
    void update(float dt) override;

protected:
    qnDamageData makeDamageData(rt::Vec2 pos) const override;

private:
    HeroSkill getSkill() const { return static_cast<HeroSkill>(m_data.weapon_index); }
    qnDamageData getSkillDamage() const;
    void cast();
    void showSkillSprite(const char* effectId, rt::Node* parent, rt::Vec2 pos, int zOrder);
    void showBigBow(const qnGameMap& map);
    bool isStrikeDue() const;
    void strike() const;
    void releaseBigArrow() const;

    qnScopedNode<qnSprite> m_skillSprite; ///< The effect whose frames time the strike.
    float m_elapsed = 0;                  ///< Seconds since the cast.
    bool m_strikePending = false;
};
