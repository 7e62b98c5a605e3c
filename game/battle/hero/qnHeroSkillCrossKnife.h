#pragma once

#include "game/battle/unit/qnDamageData.h"
#include "game/battle/unit/qnScopedNode.h"

#include <array>

class qnSprite;

/// Two knives that fly down from the top of the window, cross, strike at the height of the castle and fly back.
/// They move over the window, not with the map, and the one is the mirror image of the other.
class qnHeroSkillCrossKnife : public rt::Node {
public:
    void initSkill(const qnDamageData& damage);
    void update(float dt) override;

private:
    void placeKnives();

    qnDamageData m_damage;
    std::array<qnScopedNode<qnSprite>, 2> m_knives;
    rt::Vec2 m_strikePos{}; ///< In window points, like the positions and velocities below.
    /// The knife that comes from the left leads: the other slows down after it and keeps to its height.
    std::array<rt::Vec2, 2> m_pos{};
    std::array<rt::Vec2, 2> m_velocity{};
    bool m_descending = true;
    bool m_struck = false;
};
