#pragma once

#include "game/battle/qnBattleTypes.h"
#include "game/battle/unit/qnDamageData.h"
#include "game/data/tables/battle/qnWeaponData.h"
#include "runtime/core/Ref.h"

#include <vector>

class qnDefaultObject;
struct qnProjectileData;

namespace rt {
struct Touch;
}

/// Whether weapons cost prisoners and mana. Off on a stage that is played with a single weapon.
extern bool g_isUseAmmo;

/// A weapon of the player: it turns touches into shots, pays for them and keeps the cool-down. This class strikes the
/// unit under the finger and the area around it; its subclasses change what a shot does.
class qnWeapon : public rt::Watchable {
public:
    virtual ~qnWeapon() = default;

    /// The owner is the castle. A weapon without one never fires.
    virtual void initWeapon(const qnWeaponData& row, int level, qnDefaultObject* owner);
    virtual void update(float dt);

    /// Its button was pressed.
    virtual void selectWeapon(int /*slot*/) {}
    void deselectWeapon() { m_held = false; }
    /// It was dragged to a point of the map.
    virtual void useWeapon(rt::Vec2 /*pos*/) {}
    void onTouchBegan(const rt::Touch& touch);
    void onTouchMoved(const rt::Touch& touch);
    void onTouchEnded(const rt::Touch& touch);
    /// A shot that costs nothing. A direct one makes no sound and starts no cool-down either.
    void attackEnemy(rt::Vec2 pos, qnDefaultObject* target, bool direct);

    bool isCanFire(bool payCheck, bool cooltimeCheck) const;
    virtual float getCooltime() const { return m_data.cooltime; }
    float getRemainCooltime() const { return m_remainCooltime; }
    void useCooltime() { m_remainCooltime = getCooltime(); }
    void resetCooltime() { m_remainCooltime = 0; }
    /// Whether a shot starts the cool-down by itself.
    void setUseCooltime(bool use) { m_usesCooltime = use; }
    void setStopUpdate(bool stop) { m_stopUpdate = stop; }
    void setCarriedByHero() { m_carriedByHero = true; }

    const qnWeaponData& getWeaponData() const { return m_data; }
    int getWeaponLevel() const { return m_level; }
    qnDefaultObject* getOwner() const { return m_owner; }
    static constexpr qnFactionForSearch getTargetFaction() { return {Faction::Player, true}; }

protected:
    static constexpr int AMMO_MOVE_HOMING = 1;

    /// The caller has checked that the costs can be paid.
    void doFire(qnDefaultObject* target, rt::Vec2 pos, bool pay);
    virtual void doSendDamage(qnDefaultObject* target, rt::Vec2 pos);
    virtual qnDamageData makeDamageData(rt::Vec2 pos) const;
    virtual void showUseEffect(rt::Vec2 pos) const;

    qnDamageData makeDamageDataForMagic(qnDamageData damage) const;
    /// A shot as the row describes it.
    qnProjectileData makeProjectileData(const qnDamageData& damage) const;
    /// Strikes the target, if any, and the row's area around the point.
    std::vector<qnSendDamageResult> sendDamageToTarget(qnDefaultObject* target, rt::Vec2 pos) const;
    void useRequireAmmo() const;
    /// A stage that is played again yields fewer prisoners.
    static float scalePrisonerChance(float chance);

    qnWeaponData m_data;
    rt::Vec2 m_aimPos{};
    bool m_held = false; ///< A finger is down on the field.
    bool m_stopUpdate = false;

private:
    bool isOwnerReady() const;
    rt::Vec2 getTouchPos(const rt::Touch& touch) const;
    static void eatItem(rt::Vec2 pos);
    static void touchMarkedEnemy(rt::Vec2 pos);
    void updateAutoAttack();
    void clickAction();

    rt::WeakRef<qnDefaultObject> m_owner;
    int m_level = 1;
    float m_remainCooltime = 0;
    bool m_usesCooltime = true;
    bool m_carriedByHero = false;
};
