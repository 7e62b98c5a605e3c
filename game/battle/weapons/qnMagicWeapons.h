#pragma once

#include "game/battle/weapons/qnWeaponAmmo.h"

class qnSprite;

/// Makes a magic of a weapon: it is dragged to its point, and its hits have the attribute of the magic in `param3`.
template <typename Weapon>
class qnMagicWeapon : public Weapon {
public:
    void useWeapon(rt::Vec2 pos) override
    {
        if (this->isCanFire(true, true))
            this->doFire(nullptr, pos, true);
    }

protected:
    qnDamageData makeDamageData(rt::Vec2 pos) const override
    {
        return this->makeDamageDataForMagic(Weapon::makeDamageData(pos));
    }
};

/// Strikes at once.
class qnWeaponDirectMagic : public qnMagicWeapon<qnWeapon> {};

/// Sends projectiles.
class qnWeaponAmmoMagic : public qnMagicWeapon<qnWeaponAmmo> {};

/// Strikes at once, under an effect as high as the window.
class qnWeaponFillMagic : public qnMagicWeapon<qnWeapon> {
protected:
    void showUseEffect(rt::Vec2 pos) const override;
};

/// Plays an effect that stands on the bottom edge of the window and reaches its top. Null when there is no such sprite.
qnSprite* playWindowHighEffect(std::string_view effectId, float screenX);
