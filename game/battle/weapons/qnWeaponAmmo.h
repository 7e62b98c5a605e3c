#pragma once

#include "game/battle/weapons/qnWeapon.h"

/// Sends projectiles out from the point: at the unit under the finger, in a fan, in a ring, or down from the sky.
class qnWeaponAmmo : public qnWeapon {
protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 pos) override;
    void doFireProjectile(const qnDefaultObject* target, rt::Vec2 pos, float damageRatio = 1) const;

private:
    struct Path {
        rt::Vec2 start;
        rt::Vec2 aim;
    };

    void fireAtEveryEnemy(qnProjectileData shot, rt::Vec2 pos) const;
    void fireProjectile(const qnDefaultObject* target, qnProjectileData shot, rt::Vec2 pos, int count, int index) const;
    Path getPath(const qnDefaultObject* target, rt::Vec2 pos, int count, int index) const;
    int getShotPriority() const;
};

/// Strikes the area, and sends out projectiles as well.
class qnWeaponFlood : public qnWeaponAmmo {
protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 pos) override;
};

/// Strikes the area, and by chance sends out projectiles of a strength of their own.
class qnWeaponNuclear : public qnWeaponAmmo {
protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 pos) override;
};
