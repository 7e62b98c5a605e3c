/*
 * Flies two mirrored knives over the window and deals one strike where they meet the castle's
 * height. initSkill() fixes the strike point and both paths; update() then strikes, moves the
 * knives, turns them round at the lowest point and finally removes everything above the top edge.
 * The first knife decides all of this, and the second only follows.
 */
#include "game/battle/hero/qnHeroSkillCrossKnife.h"

#include "engine/core/qnEngineRoot.h"
#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnGeometry.h"
#include "game/battle/hero/qnTowerSweep.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/projectiles/Heading.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"

namespace {

// In points at a UI scale of 1.
constexpr float CENTRE_SHIFT = 130; ///< Of the strike, from the middle of the window.
constexpr float START_SPREAD = 300; ///< From the centre line to each knife.
constexpr float END_SPREAD = 150;   ///< The same once they have crossed.
constexpr float SPEED = 960;
constexpr float BITE_DEPTH = 20;

constexpr float BITE_SPEED_RATIO = 0.3f;
constexpr qnRect<float> STRIKE_AREA{-200, 0, 200, 175};
constexpr int Z_KNIFE = 1;

} // namespace

void qnHeroSkillCrossKnife::initSkill(const qnDamageData& damage)
{
    m_damage = damage;
    const qnGameMap& map = *qnBattle::getCurrentGameMap();
    const rt::Vec2 window = qnEngineRoot::getWindowSize();
    const float scale = g_defaultScale.x;
    // Taken once, at the cast, so the knives keep to this point of the window even if the castle
    // moves on the map meanwhile.
    m_strikePos = {window.x / 2 + CENTRE_SHIFT * scale, map.getScreenPosByMapPos(qnBattle::getTower()->getPos()).y};
    m_pos = {rt::Vec2{m_strikePos.x - START_SPREAD * scale, window.y},
             rt::Vec2{m_strikePos.x + START_SPREAD * scale, window.y}};
    // The left knife starts 300 left of the strike's centre and aims 150 to the right of it. It
    // therefore passes the centre line after two thirds of its way down, where it meets its mirror
    // image.
    const float rad = getAngleRad(m_pos[0], m_strikePos + rt::Vec2(END_SPREAD * scale, 0));
    m_velocity[0] = getHeadingVector(rad) * SPEED * scale;
    m_velocity[1] = {-m_velocity[0].x, m_velocity[0].y};

    float degrees = glm::degrees(rad);
    for (qnScopedNode<qnSprite>& knife : m_knives) {
        knife.reset(qnSpriteManager::makeResourceSprite("ammo_43"));
        if (knife) {
            map.getParent()->addChild(knife.get(), Z_KNIFE);
            knife->setRotation(degrees);
            // Sized like all else on the window, or they would shrink beside the castle on a large one.
            knife->setScale(scale);
        }
        degrees = mirrorDegrees(degrees);
    }
    placeKnives();
    scheduleUpdate();
}

void qnHeroSkillCrossKnife::update(float dt)
{
    // Worked out afresh for each knife. Once the first has moved below the strike height, the
    // second is already slowed in the same frame, which is why its height is copied from the first
    // afterwards.
    const auto pace = [&] { return m_descending && m_pos[0].y <= m_strikePos.y ? BITE_SPEED_RATIO : 1; };
    // Tested before the move, so the strike falls on the update after the knives arrive. A long
    // frame cannot skip it: they are stopped at the lowest point, which is still below the strike
    // height.
    if (!m_struck && m_pos[0].y <= m_strikePos.y) {
        m_struck = true;
        strikeEnemiesIn(STRIKE_AREA, qnBattle::getCurrentGameMap()->getMapPosByScreenPos(m_strikePos), m_damage, false);
    }
    for (std::size_t i = 0; i < m_knives.size(); ++i)
        m_pos[i] += m_velocity[i] * pace() * dt;
    m_pos[1].y = m_pos[0].y;
    placeKnives();

    const float bottom = m_strikePos.y - BITE_DEPTH * g_defaultScale.x;
    if (m_descending && m_pos[0].y <= bottom) {
        m_pos[0].y = m_pos[1].y = bottom;
        m_descending = false;
        // Reversing both parts of the velocity sends each knife back along its own path. The slow
        // pace applies only to the descent, so they leave at full speed.
        m_velocity[0] = -m_velocity[0];
        m_velocity[1] = -m_velocity[1];
    } else if (!m_descending && m_pos[0].y >= qnEngineRoot::getWindowSize().y) {
        // The knives hang on the map's parent and not on this node, so removing the node would not
        // take them along as children.
        for (qnScopedNode<qnSprite>& knife : m_knives)
            knife.reset();
        removeFromParent();
    }
}

void qnHeroSkillCrossKnife::placeKnives()
{
    for (std::size_t i = 0; i < m_knives.size(); ++i) {
        if (m_knives[i])
            m_knives[i]->setPosition(m_pos[i]);
    }
}
