#pragma once

#include "game/battle/stage/qnIntervalTimer.h"
#include "game/battle/weapons/qnWeapon.h"
#include "runtime/scene/Node.h"

#include <memory>

class qnSprite;

/// The hero, who stands on the castle and shoots the nearest enemy in range unbidden. Add it to the castle first.
class qnTowerHero : public rt::Node {
public:
    void initTowerHero(std::unique_ptr<qnWeapon> weapon);
    void update(float dt) override;

private:
    void searchTarget(rt::Vec2 heroPos);
    void updateCasting(rt::Vec2 heroPos);
    void endCasting();

    std::unique_ptr<qnWeapon> m_weapon;
    rt::Ref<qnSprite> m_heroSprite; ///< The part that has the states "wait" and "attack".
    qnIntervalTimer m_searchTimer;
    bool m_attacking = false;
    std::size_t m_frameIndex = 0; ///< The next of the weapon's attack frames.
    std::int64_t m_targetId = NO_OBJECT_ID;
};
