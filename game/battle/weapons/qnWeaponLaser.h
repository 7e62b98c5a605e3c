#pragma once

#include "game/battle/weapons/qnWeaponAmmo.h"

struct qnUnitSearch;

/// Draws beams through the point; or, when its row has ammo, sends projectiles that draw them where they hit.
class qnWeaponLaser : public qnWeaponAmmo {
public:
    /// `direction` is "h", "v" or "hv". Each beam reaches `length` to either side, and a unit that both cross is struck
    /// once.
    static void doLaserEffect(rt::Vec2 pos, const qnDamageData& damage, const qnUnitSearch& search,
                              std::string_view direction, const std::string& effectId, float length);

protected:
    void doSendDamage(qnDefaultObject* target, rt::Vec2 pos) override;
};
