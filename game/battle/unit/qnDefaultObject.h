#pragma once

#include "engine/object/qnObject.h"
#include "game/battle/stage/qnUnitGrid.h"
#include "game/battle/unit/UnitCommand.h"
#include "game/battle/unit/qnDamageData.h"
#include "game/battle/unit/qnScopedNode.h"
#include "game/data/tables/battle/qnGameObjectData.h"

#include <span>

class qnAiBase;
class qnDebuff;
class qnGameObjectSkill;
class qnMoveComponent;

/// The sprites of a unit beside its main one. Only the castle's gun is ever there.
enum class UnitSpriteSlot { Hero = 3, Gun = 4 };

/// Every actor that fights: soldier, monster, boss, troop, building, and the castle itself. It is built from a row of
/// the object table, and whatever happens to it arrives as a UnitCommand.
///
/// Positions are in map units. Across frames, refer to a unit by its unique id.
class qnDefaultObject : public qnObject {
public:
    /// The digit strips of the numbers that damage and healing show.
    static constexpr const char* DAMAGE_DIGITS = "ui_old/num_5.png";
    static constexpr const char* HEAL_DIGITS = "ui_old/num_6.png"; ///< Its "/" is drawn as a plus.

    /// Enters the object manager of the running battle.
    qnDefaultObject();
    ~qnDefaultObject() override;

    // Setting up

    void initObject(const qnGameObjectData& row, Faction faction, rt::Vec2 mapPos);
    /// A boss gets a health bar. Call it before initObject.
    void setBoss(bool boss);
    /// Vanishes, without a death, in favour of a new unit of another row.
    void transformTo(const std::string& objectId, bool keepHealth);

    void update(float dt) override;
    void setMessage(const qnMessage& message) override;

    // Each of these tells the battle's grid, since they move the collision rectangle.

    void setPos(CVector2<float> position) override;
    void setScale(float scale) override;
    void setScaleXY(rt::Vec2 scale) override;
    void setScaleX(float scale) override;
    void setSprite(qnSprite* sprite) override;
    qnGridPlace& getGridPlace() { return m_gridPlace; }

    // What it is

    const qnGameObjectData& getGameObjectData() const { return m_row; }
    Faction getFaction() const { return m_faction; }
    bool isTower() const { return (m_row.object_type & ObjectType::Tower) != 0; }
    bool isNpc() const { return (m_row.object_type & ObjectType::Npc) != 0; }
    bool isBoss() const { return m_boss; }
    bool hasMoveType(int bits) const { return (m_row.move_type & bits) != 0; }
    bool hasAiActionType(int bits) const { return (m_row.ai_action_type & bits) != 0; }
    std::vector<std::string> getAiActionParam1() const;
    std::vector<std::string> getAiActionParam2() const;
    qnMoveComponent* getMoveComponent() const { return m_move; }
    /// Null for a row with no known AI.
    qnAiBase* getAiBase() const { return m_ai; }
    /// Null for a row with no skill.
    qnGameObjectSkill* getGameObjectSkill() const { return m_skill.get(); }

    // How it is

    /// A dead unit stays on the field while it falls.
    bool isDead() const { return m_dead; }
    bool isCanAction() const { return !m_dead && m_canAct; }
    void setCanAction(bool canAct) { m_canAct = canAct; }
    /// While false, nothing finds or targets the unit.
    bool isReceiveDamage() const { return m_row.receive_damage && m_receiveDamage; }
    void setReceiveDamage(bool receive) { m_receiveDamage = receive; }
    /// At 0 the unit is still hit, but to no effect.
    void setReceiveDamageRatio(float ratio) { m_receiveDamageRatio = ratio; }
    bool isVisibleToEnemy() const { return m_visibleToEnemy; }
    void setVisibleToEnemy(bool visible) { m_visibleToEnemy = visible; }
    /// Set on the castle while it rushes forward.
    bool isBerserk() const { return m_berserk; }
    void setBerserk(bool berserk) { m_berserk = berserk; }
    void setDoingKnockback(bool knockback) { m_doingKnockback = knockback; }
    /// Whether it wears the mark that asks to be tapped.
    bool isNeedShowouchMe() const { return m_row.up_cave_cnt >= 1; }

    // Debuffs scale what the health getters answer; the setters take the unscaled values.
    float getHealth() const { return m_health * getHealthFactor(); }
    float getMaxHealth() const { return m_maxHealth * getHealthFactor(); }
    float getHealthRatio() const { return m_maxHealth > 0 ? m_health / m_maxHealth : 0; }
    void setHealth(float health) { m_health = health; }
    void setMaxHealth(float health) { m_maxHealth = health; }

    float getMainPowerRatio() const { return m_mainPowerRatio; }
    void setMainPowerRatio(float ratio) { m_mainPowerRatio = ratio; }
    static float getCriticalProbability() { return 0; }
    void setDefenseProbability(float percent) { m_defenseProbability = percent; }
    float getMoveSpeed() const { return m_row.move_speed * (1 + m_debuffs.moveSpeedRatio) * m_moveSpeedRatio; }
    void setMoveSpeedRatio(float ratio) { m_moveSpeedRatio = ratio; }

    // Where it is. The centre, head, bottom and hit positions are offsets from the unit's own.

    rt::Vec2 getBodySize() const { return m_body.size; }
    rt::Vec2 getCenterPos() const { return {0, m_body.size.y * 0.5f}; }
    rt::Vec2 getHeadPos() const { return {0, m_body.top}; }
    rt::Vec2 getBottomPos() const { return {0, m_body.bottom}; }
    rt::Vec2 getRandomHitPos() const;
    /// On the map.
    rt::Vec2 getFirePos() const;
    rt::Vec2 getSpawnPos() const { return m_spawnPos; }
    rt::Vec2 getTargetPos() const { return m_targetPos; }
    void setTargetPos(rt::Vec2 pos) { m_targetPos = pos; }
    rt::Vec2 getMoveDir() const { return m_moveDir; }
    void setMoveDir(rt::Vec2 direction) { m_moveDir = direction; }
    rt::Vec2 getSeeDir() const { return m_seeDir; }
    /// Turns the sprite too.
    void setSeeDir(rt::Vec2 direction);
    bool isFacingRight() const { return m_seeDir.x > 0; }

    // Its look. After initObject the main sprite is never null.

    void setSpriteState(std::string_view state);
    const std::string& getWaitState() const { return m_waitState; }
    void setWaitState(std::string state) { m_waitState = std::move(state); }
    qnSprite* getDefaultObjectSprite(UnitSpriteSlot slot) const;
    void updateDrawPriority();

    // Targeting

    float getEyeSight() const { return m_row.eye_sight; }
    bool isAttackableTarget(const qnDefaultObject& other) const { return m_row.isCanAttack(other.m_row.object_type); }
    /// The nearest unit that it may attack and that the skill, if there is one, accepts. `sides` holds SearchSide bits.
    qnDefaultObject* getCloseEnemy(float radius, const qnGameObjectSkill* skill, int sides = SearchSide::Any) const;
    qnDefaultObject* getCloseEnemy(const qnGameObjectSkill* skill, int sides = SearchSide::Any) const;
    /// The gap between the two bodies along x; -1 when they touch.
    float getDistanceFromEdge(const qnDefaultObject& other) const;
    bool isCollidedWith(const qnDefaultObject& other) const;
    void setTargetMe(const qnDefaultObject& attacker);
    void removeTargetMe(const qnDefaultObject& attacker);
    const std::vector<std::int64_t>& getTargetMeList() const { return m_targetMe; }
    /// Whether it draws the attacks of its opponents.
    bool isTaunter() const { return m_row.ai_param1 == "see_me"; }
    bool isInBunker() const { return m_inBunker; }
    void setInBunker(bool inside, const qnDefaultObject& bunker, int slot = -1);

    // Damage. An attacker lends a hit its power, and may be null.

    using DamageResults = std::vector<qnSendDamageResult>;

    qnDamageResult setDamageAndGetDamageResult(const qnDefaultObject* attacker, const qnDamageData& data);
    /// Hits the target, if there is one, and then the units around the hit position, nearest first. A count of 1 stops
    /// at the target; one below 1 sets no limit.
    static DamageResults sendDamageToTarget(qnDefaultObject* target, const qnDamageData& data, float radius, int count,
                                            const qnDefaultObject* attacker, qnFactionForSearch filter,
                                            const qnDefaultObject* areaAttacker, bool showBoom);
    /// Hits every unit of the list but `skip`, each at its centre.
    static DamageResults sendDamageToTarget(const qnDefaultObject* skip, std::span<qnDefaultObject* const> units,
                                            const qnDamageData& data, const qnDefaultObject* attacker, bool showBoom);
    /// Deals a damage that is already worked out.
    void setDamage(const qnDefaultObject* attacker, const qnDamageData& data, qnDamageResult result, float powerFactor);
    void heal(float amount);
    /// Throws the unit into the air. It takes the damage when it lands.
    void flyAway(rt::Vec2 direction, float speed, float gravity, const qnDamageData& data);

    // Blowing up and running down

    /// Explodes at that unit; when it is gone, just dies.
    void boom(std::int64_t targetId);
    void boom(const qnRect<float>& area);
    void boomForce(qnDefaultObject* target, bool ownFaction);
    void killFrontEnemiesForBerserk(bool far);
    void killBehindMe();

    // Debuffs

    qnObjectComponent* addGameComponent(std::unique_ptr<qnObjectComponent> component, bool replace = false) override;
    /// A debuff always goes at once.
    void removeGameComponent(std::string_view name, bool now = false) override;
    qnDebuff* findDebuff(std::string_view name) const;
    /// The plain debuff of that name, which is added when the unit has none.
    qnDebuff& findOrAddDebuff(std::string_view name);
    /// Sums the debuffs anew. Whoever changes one calls it.
    void updateDebuffValue();
    void addDebuffStun(float duration, const std::string& spriteName);
    void addGlobalDebuff(std::string_view name, float duration);
    /// The DebuffKind bits of all its debuffs.
    int getDebuffUserType() const { return m_debuffs.userType; }
    bool isTouchDisabled() const { return m_debuffs.disturbTouch; }
    bool isRadarDisabled() const { return isTower() && m_debuffs.breakRadar; }
    bool isSubweaponDisabled() const { return isTower() && m_debuffs.breakSubWeapon; }
    bool isMirrorTouchEnabled() const { return isTower() && m_debuffs.mirrorTouch; }

private:
    /// The collision rectangle as it was when the unit appeared.
    struct Body {
        rt::Vec2 size{};
        float top = 0;
        float bottom = 0;
    };

    struct DebuffTotals {
        float powerRatio = 0;
        float moveSpeedRatio = 0;
        float healthRatio = 0;
        float defenseProbability = 0;
        int userType = 0;
        bool disturbTouch = false;
        bool breakRadar = false;
        bool breakSubWeapon = false;
        bool mirrorTouch = false;
    };

    void initSprite();
    void initShadow();
    void initBody();
    void initSkill();
    void addMoveComponent();
    void addAiComponent();
    void addTowerComponent();
    void initTouchGauge();

    void updateDead(float dt);
    void checkBehindTowerAndRemove();
    void processCommand(const qnMessage& message);
    void processCommandTowerDead();
    void updateTouchGauge();
    void updateNpcByRadarState();
    void setHiddenFromRadar(bool hidden);
    void doSeeMe();

    float getHealthFactor() const { return 1 + m_debuffs.healthRatio; }
    void processCommandDamage(const qnMessage& message);
    void checkToPrisoner(const qnDamageData& data);
    void setSkillDebuff(const qnDamageData& data, qnDamageResult result);
    void applyAttribute(const qnDamageData& data, qnDamageResult result);
    void showDamage(float value, rt::Vec2 fromPos, rt::Vec2 atPos, bool critical);
    void showHitEffect(rt::Vec2 hitPos, float scaleHint, float hitRatio);

    void processCommandDead();
    void processCommandToPrisoner();
    void dieWithoutDrop();
    void dropItem();
    void setDeadState();
    void setTowerDeadState();
    void showDeadEffect();
    void finishBoom(int effectPriority);
    void killOpponentsBetween(float left, float right);

    template <typename Debuff>
    qnDebuff& findOrAdd(std::string_view name);
    template <typename Debuff>
    void startDebuff(std::string_view name, float duration, const std::string& spriteName);
    void processCommandFreeze(float duration);
    void processCommandStopAction(float duration);
    void addDebuffDisable(float duration);

    qnGameObjectData m_row;
    Faction m_faction = Faction::Any;
    Body m_body;
    rt::Vec2 m_spawnPos{};
    float m_spawnScreenX = 0;
    rt::Vec2 m_targetPos{};
    rt::Vec2 m_moveDir{};
    rt::Vec2 m_seeDir{};

    float m_health = 0;
    float m_maxHealth = 0;
    float m_mainPowerRatio = 1;
    float m_defenseProbability = 0;
    float m_moveSpeedRatio = 1;
    float m_receiveDamageRatio = 1;
    float m_deadSeconds = 0;

    bool m_dead = false;
    bool m_captured = false;
    bool m_canAct = true;
    bool m_receiveDamage = true;
    bool m_visibleToEnemy = true;
    bool m_doingKnockback = false;
    bool m_boss = false;
    bool m_inBunker = false;
    bool m_berserk = false;
    bool m_noDrop = false;
    bool m_flippedSprite = false; ///< Always mirrored, wherever it heads.

    std::unique_ptr<qnGameObjectSkill> m_skill;
    qnMoveComponent* m_move = nullptr;
    qnAiBase* m_ai = nullptr;
    std::vector<qnDebuff*> m_debuffList;
    DebuffTotals m_debuffs;
    std::vector<std::int64_t> m_targetMe;

    std::string m_waitState;
    rt::WeakRef<qnSprite> m_gunSprite;
    qnScopedNode<qnSprite> m_mapShadow; ///< A hopping unit's shadow stays on the ground.
    rt::WeakRef<qnSprite> m_touchGauge;
    qnGridPlace m_gridPlace;
};
