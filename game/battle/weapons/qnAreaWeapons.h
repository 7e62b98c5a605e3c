#pragma once

#include "game/battle/weapons/qnWeapon.h"

/// Strikes the area around the point. The unit under the finger is hit only as one of those in it.
class qnWeaponFocus : public qnWeapon {
protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 pos) override;
    /// For each unit that the strike has hurt.
    virtual void afflict(qnDefaultObject& /*unit*/) const {}
};

class qnWeaponFinger : public qnWeaponFocus {};

/// Stuns, by chance, the units that it hurts.
class qnWeaponStun : public qnWeaponFocus {
protected:
    void afflict(qnDefaultObject& unit) const override;
};

/// Turns, by chance, the units that it hurts into what their rows name.
class qnWeaponTransform : public qnWeaponFocus {
protected:
    void afflict(qnDefaultObject& unit) const override;
};

/// Takes more prisoners than other weapons do; see qnWeapon::makeDamageData.
class qnWeaponPrison : public qnWeapon {};
