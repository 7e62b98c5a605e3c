#pragma once

#include "game/battle/skills/qnGameObjectSkill.h"

/// Strikes at its fire position, which must be level with the target's body.
class qnGameObjectSkillMelee : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillMelee(qnDefaultObject& owner, bool needsAttackPos = true)
        : qnGameObjectSkill(owner, needsAttackPos)
    {}

    bool isCanAttack(const qnDefaultObject& target) const override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
    bool isValidAttackHeight(const qnDefaultObject& target, rt::Vec2 ownerPos) const override;
};

/// Heals an ally by `damage` percent of its health. On the player's side, only the castle.
class qnGameObjectSkillHeal : public qnGameObjectSkillMelee {
public:
    explicit qnGameObjectSkillHeal(qnDefaultObject& owner) : qnGameObjectSkillMelee(owner, false) {}

    bool isCanAttack(const qnDefaultObject& target) const override;
    qnFactionForSearch getTargetFaction() const override { return {m_owner.getFaction(), false}; }
    qnDamageData makeDamageData(const qnDefaultObject* target) const override;
};

/// Latches onto the castle.
class qnGameObjectSkillCoil : public qnGameObjectSkillMelee {
public:
    explicit qnGameObjectSkillCoil(qnDefaultObject& owner);

    /// Snaps the owner into place when it can.
    bool isCanAttack(const qnDefaultObject& target) const override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;

private:
    float m_snapOffset;
};

/// Spins at three times its speed, and then runs off to one side of the screen.
class qnGameObjectSkillWhirlwind : public qnGameObjectSkillMelee {
public:
    explicit qnGameObjectSkillWhirlwind(qnDefaultObject& owner) : qnGameObjectSkillMelee(owner, false) {}

protected:
    bool doSendDamage(qnDefaultObject* target) override;
    void endAttackAnimation() override;
    void setSkillState(State state) override;
};

/// Strikes only from right above or below its target.
class qnGameObjectSkillCenter : public qnGameObjectSkillMelee {
public:
    using qnGameObjectSkillMelee::qnGameObjectSkillMelee;

    bool isCanAttack(const qnDefaultObject& target) const override;
    rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const override;
};

/// Bites, vanishes and comes in again from either side.
class qnGameObjectSkillShark : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillShark(qnDefaultObject& owner) : qnGameObjectSkill(owner, true) {}

    bool isCanAttack(const qnDefaultObject& target) const override;

protected:
    bool doSendDamage(qnDefaultObject* target) override;
    void endAttackAnimation() override;
};

/// Strikes everything in a rectangle around its owner.
class qnGameObjectSkillRect : public qnGameObjectSkill {
public:
    explicit qnGameObjectSkillRect(qnDefaultObject& owner);

    bool isCanAttack(const qnDefaultObject& /*target*/) const override { return true; }

protected:
    bool doSendDamage(qnDefaultObject* target) override;

private:
    qnRect<float> m_area; ///< From an owner that faces right.
};
