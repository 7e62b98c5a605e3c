#pragma once

#include "game/battle/weapons/qnWeapon.h"
#include "game/data/ids/UpgradeTypes.h"

#include <optional>

class qnSprite;

/// The castle's crossbow turret: volleys of arrows, a magazine that runs down to a reload, and special arrows now and
/// then. Its strength comes from the player's upgrades, not from its row.
class qnWeaponGun : public qnWeapon {
public:
    void initWeapon(const qnWeaponData& row, int level, qnDefaultObject* owner) override;
    void update(float dt) override;
    float getCooltime() const override;

    /// Holds the trigger at a point of the map, as a finger would.
    void setClick(rt::Vec2 pos);
    void cancelClick() { m_held = false; }

    float getRemainAmmoRatio() const;
    /// 0 while it is not reloading.
    float getReloatRemainRatio() const;

    /// The hero's burst of three missiles, at the gun's aim.
    void cast3Missile(const qnDamageData& damage);

protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 aim) override;
    qnDamageData makeDamageData(rt::Vec2 aim) const override;

private:
    qnSprite* getTurret() const;
    rt::Vec2 getTurretPos() const;
    void setTurretBusy(bool busy);
    void updateReloadtime(float dt);
    void updateAutoTarget(float dt);

    void refuseShot(rt::Vec2 aim) const;
    void rollSpecialArrow();
    void useFlame() const;
    /// Loads the arrows of a WeaponSkill. The flame has none: it bursts at once, and plain arrows follow.
    void updateProjectileDataByAttribute(int arrowType);
    void fireVolley(qnProjectileData shot, rt::Vec2 aim, std::span<const float> angles, float sideRatio);
    void spendSpecialShot();
    void spendAmmo();

    int m_arrowType = WeaponSkill::None;
    std::string m_arrowSprite;
    int m_specialShots = 0;
    float m_sinceSpecial = 0; ///< Seconds since special arrows were loaded or ran out.
    float m_sinceRoll = 0;    ///< Seconds since they were last rolled for.
    int m_ammo = 0;
    std::optional<float> m_reloadRemain;
    float m_autoTargetTime = 0;
    bool m_turretBusy = false;
};
