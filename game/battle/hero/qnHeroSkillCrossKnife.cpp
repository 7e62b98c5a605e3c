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
    m_strikePos = {window.x / 2 + CENTRE_SHIFT * scale, map.getScreenPosByMapPos(qnBattle::getTower()->getPos()).y};
    m_pos = {m_strikePos.x - START_SPREAD * scale, window.y};
    const float rad = getAngleRad(m_pos, m_strikePos + rt::Vec2(END_SPREAD * scale, 0));
    m_velocity = getHeadingVector(rad) * SPEED * scale;

    float degrees = glm::degrees(rad);
    for (qnScopedNode<qnSprite>& knife : m_knives) {
        knife.reset(qnSpriteManager::makeResourceSprite("ammo_43"));
        map.getParent()->addChild(knife.get(), Z_KNIFE);
        if (knife) {
            knife->setRotation(degrees);
            knife->setScale(scale);
        }
        degrees = mirrorDegrees(degrees);
    }
    placeKnives();
    scheduleUpdate();
}

void qnHeroSkillCrossKnife::update(float dt)
{
    const bool biting = m_descending && m_pos.y <= m_strikePos.y;
    m_pos += m_velocity * (biting ? BITE_SPEED_RATIO : 1) * dt;
    if (!m_struck && m_pos.y <= m_strikePos.y) {
        m_struck = true;
        strikeEnemiesIn(STRIKE_AREA, qnBattle::getCurrentGameMap()->getMapPosByScreenPos(m_strikePos), m_damage, false);
    }

    const float bottom = m_strikePos.y - BITE_DEPTH * g_defaultScale.x;
    if (m_descending && m_pos.y <= bottom) {
        m_pos.y = bottom;
        m_descending = false;
        m_velocity = -m_velocity;
    } else if (!m_descending && m_pos.y >= qnEngineRoot::getWindowSize().y) {
        for (qnScopedNode<qnSprite>& knife : m_knives)
            knife.reset();
        removeFromParent();
    }
    placeKnives();
}

void qnHeroSkillCrossKnife::placeKnives()
{
    if (m_knives.front())
        m_knives.front()->setPosition(m_pos);
    if (m_knives.back())
        m_knives.back()->setPosition(2 * m_strikePos.x - m_pos.x, m_pos.y);
}
