#pragma once

#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnIntervalTimer.h"

class qnProjectile;
struct qnProjectileData;

/// The values of the projectile_move column. Any other flies straight at the target's centre.
enum class ProjectileMove {
    Level,
    Homing,
    Falling, ///< Aimed straight, and pulled down.
    FromSky,
    Lob,
    LevelOrDown,
    FixedAngle,
};

/// Fires a projectile.
class qnGameObjectSkillRange : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillRange(qnDefaultObject& owner) : qnGameObjectSkill(owner, true) {}

    bool isCanAttack(const qnDefaultObject& target) const override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
    bool isValidAttackHeight(const qnDefaultObject& target, rt::Vec2 ownerPos) const override;

private:
    ProjectileMove getProjectileFlyType() const { return static_cast<ProjectileMove>(m_data.projectile_move); }
    qnProjectileData makeProjectileData(const qnDefaultObject* target) const;
    qnProjectile* fireProjectile(const qnDefaultObject* target, qnProjectileData shot) const;
    qnProjectile* dropFromSky(float x, const qnProjectileData& shot) const;
    float drawLobGravity(float angle, float targetX, float targetWidth) const;
    rt::Vec2 getFixedAngleAttackPos(const qnDefaultObject& target) const;
};

/// Hits at once along a level line, or along an upright one from right above the target.
class qnGameObjectSkillLineAttack : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillLineAttack(qnDefaultObject& owner)
        : qnGameObjectSkill(owner), m_vertical(m_data.skill_1_param1 == "vert")
    {}

    bool isCanAttack(const qnDefaultObject& target) const override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;

private:
    bool m_vertical;
};

/// Hits at once, with a bolt stretched from the owner to the target.
class qnGameObjectSkillLightning : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
};

/// Is never cast: it strikes the castle at its interval, from wherever its owner is.
class qnGameObjectSkillLightningBomb : public qnGameObjectSkillLightning {
public:
    using qnGameObjectSkillLightning::qnGameObjectSkillLightning;

    void update(float dt) override;
    bool isCanAttack(const qnDefaultObject& /*target*/) const override { return false; }

private:
    qnIntervalTimer m_lightningTimer;
};
