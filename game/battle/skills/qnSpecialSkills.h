#pragma once

// The skills whose strike deals no damage.

#include "game/battle/skills/qnGameObjectSkill.h"
#include "game/battle/stage/qnIntervalTimer.h"

/// Is never cast: it only leads its owner to the target, and holds the damage of the explosion.
class qnGameObjectSkillBomb : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

    bool isCanAttack(const qnDefaultObject& /*target*/) const override { return false; }
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* /*target*/) override { return false; }
};

/// Plays its animation against the castle's wall; what follows is up to the owner's after-attack behaviour.
class qnGameObjectSkillLadderUp : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

    bool isCanAttack(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* /*target*/) override { return false; }
};

/// Splashes a blot over the field.
class qnGameObjectSkillFillScreen : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

    bool isCanAttack(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
};

/// Frees one of the player's prisoners.
class qnGameObjectSkillRescue : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
};

/// Brings new units, or weakened clones, onto the field.
class qnGameObjectSkillSpawn : public qnGameObjectSkill {
public:
    using qnGameObjectSkill::qnGameObjectSkill;

    void update(float dt) override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;

private:
    void spawnUnit(int index, bool spread);

    rt::Vec2 m_anchorPos{}; ///< Where the first of the batch appeared.
    int m_pendingCount = 0;
    int m_nextIndex = 0;
    qnIntervalTimer m_spawnTimer;
};

/// Puts up a building, which becomes a unit when it is done.
class qnGameObjectSkillBuild : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillBuild(qnDefaultObject& owner) : qnGameObjectSkill(owner, true) {}

    void setMessage(const qnMessage& message) override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* /*target*/) override { return false; }
    void updateSkillCast(float dt) override;
    void setSkillState(State state) override;

private:
    const std::string& getBuildingId() const { return m_owner.getGameObjectData().ai_param1; }

    qnScopedNode<qnSprite> m_building;
    rt::Vec2 m_buildPos{};
    float m_buildSeconds = 0;
    float m_elapsed = 0;
};
