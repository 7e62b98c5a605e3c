#pragma once

#include "game/battle/weapons/qnWeapon.h"

struct qnGameObjectData;

/// Summons troops for prisoners: `param2` units of the object row in `param1`.
class qnWeaponAssault : public qnWeapon {
public:
    void selectWeapon(int slot) override;

protected:
    void doSendDamage(qnDefaultObject* /*target*/, rt::Vec2 /*pos*/) override {}

private:
    void summon(const qnGameObjectData& row, int index, int count) const;
    rt::Vec2 getMusterPos(const qnGameObjectData& row, int index, int count) const;
};

/// Brings on a unit of the player's side that heads the given way.
qnDefaultObject* createAlly(const qnGameObjectData& row, rt::Vec2 pos, rt::Vec2 direction = {1, 0});
