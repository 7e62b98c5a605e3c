#pragma once

#include "game/battle/ai/AiState.h"
#include "game/battle/unit/qnDefaultObject.h"

#include <optional>

/// A unit's one way to attack, heal, build or spawn. The unit's AI drives it through a cycle: it waits out its
/// interval, is cast, and strikes at the listed frames of the attack animation. Subclasses say what a strike does.
class qnGameObjectSkill {
public:
    /// With `needsAttackPos`, an enemy walks to a spot of its own even when it could attack sooner.
    explicit qnGameObjectSkill(qnDefaultObject& owner, bool needsAttackPos = false);
    qnGameObjectSkill(const qnGameObjectSkill&) = delete;
    qnGameObjectSkill& operator=(const qnGameObjectSkill&) = delete;
    virtual ~qnGameObjectSkill() = default;

    virtual void update(float dt);
    virtual void setMessage(const qnMessage& /*message*/) {}

    SkillId getSkillType() const { return m_data.type; }
    void setAiState(AiState state);
    void castSkill(std::int64_t targetId);
    bool isEndSkillWaiting() const { return m_waitingEnded; }
    bool isEndCasting() const { return m_castingEnded; }
    /// Strikes at once, with no animation. The target may be null.
    void attackTarget(qnDefaultObject* target);

    /// From where the owner stands now.
    virtual bool isCanAttack(const qnDefaultObject& target) const;
    bool isValidAttackTarget(const qnDefaultObject& target) const;
    bool isValidTargetPosition(const qnDefaultObject& target) const;
    /// A spot from which the owner could attack; each call may pick another.
    virtual rt::Vec2 getValidAttackPos(const qnDefaultObject& target) const;
    bool isNeedToMoveAttackPos() const { return m_needsAttackPos; }
    virtual qnFactionForSearch getTargetFaction() const { return {m_owner.getFaction(), true}; }
    /// The target may be null.
    virtual qnDamageData makeDamageData(const qnDefaultObject* target) const;

protected:
    enum class State { Waiting, Casting, Suspended };
    /// Whether an attack position may lie at any height of the target, as it always may for a flyer.
    enum class Lane { Feet, WholeBody };

    /// One strike; the target may be null. False when nothing came of it.
    virtual bool doSendDamage(qnDefaultObject* target) = 0;
    virtual void updateSkillCast(float dt);
    virtual void endAttackAnimation() {}
    virtual void setSkillState(State state);
    virtual bool isValidAttackHeight(const qnDefaultObject& /*target*/, rt::Vec2 /*ownerPos*/) const { return true; }

    /// Ends the cast and starts the wait for the next.
    void finishCast();
    /// Hits the target and the units in the skill's damage range, or throws them if the skill has a fly ratio.
    void sendDamageToTarget(qnDefaultObject* target, const std::optional<rt::Vec2>& hitPos = {});
    /// A spot near the edge of the skill's range, and at a height that isValidAttackHeight accepts.
    rt::Vec2 getCommonValidAttackPos(const qnDefaultObject& target, Lane lane) const;
    /// The x of such a spot.
    float drawAttackX(const qnDefaultObject& target) const;
    /// The distance from the target's centre at which the owner just reaches it, or a little less.
    float drawAttackDistance(const qnDefaultObject& target) const;
    bool isInRange(const qnDefaultObject& target) const;
    bool isFireHeightOnBody(const qnDefaultObject& target, rt::Vec2 ownerPos) const;
    /// From the owner's position to its fire position.
    rt::Vec2 getFireOffset() const { return m_owner.getFirePos() - m_owner.getPos(); }
    /// Keeps a walker's height within the ground band.
    float capForGround(float y) const;

    qnDefaultObject& m_owner;
    const qnGameObjectSkillData& m_data; ///< The owner's own copy.

private:
    void updateSkillWaiting(float dt);
    void doSkill();
    void castGlobalDebuff() const;
    bool throwUnits(qnDefaultObject* target, const qnDamageData& damage) const;
    float drawAttackY(const qnDefaultObject& target, Lane lane) const;
    void showIfHidden(bool shown) const;

    State m_state = State::Waiting;
    bool m_needsAttackPos;
    bool m_waitingEnded = false;
    bool m_castingEnded = false;
    float m_waitedSeconds = 0;
    std::size_t m_strikesDone = 0;
    std::int64_t m_targetId = NO_OBJECT_ID;
};

/// The skill that the owner's row names; null when it names none that strikes.
std::unique_ptr<qnGameObjectSkill> makeGameObjectSkill(qnDefaultObject& owner);
