#pragma once

#include "game/battle/unit/qnDamageData.h"
#include "game/battle/unit/qnScopedNode.h"

class qnSprite;

/// The castle strikes every enemy in the rectangle, which is given from the origin.
void strikeEnemiesIn(const qnRect<float>& area, rt::Vec2 origin, const qnDamageData& damage, bool showBoom);

/// An attack that plays in front of the castle, strikes once at one frame of its animation, and removes itself.
/// It is a child of the castle, but its sprite lies on the map, before the units.
class qnTowerSweep : public rt::Node {
public:
    void update(float dt) override;

protected:
    struct Kind {
        const char* spriteId;
        int strikeFrame;
        const char* sound;
        qnRect<float> area; ///< From the castle.
    };

    void start(const Kind& kind, const qnDamageData& damage);

private:
    Kind m_kind{};
    qnDamageData m_damage;
    qnScopedNode<qnSprite> m_sprite;
    bool m_struck = false;
};

/// The burst of the main gun's flame skill.
class qnTowerFlame : public qnTowerSweep {
public:
    void initFlame();
};

/// The hero's scythe.
class qnTowerScythe : public qnTowerSweep {
public:
    void initScythe(const qnDamageData& damage);
};
