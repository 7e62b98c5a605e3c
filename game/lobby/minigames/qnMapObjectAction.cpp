/*
 * Runs the two waits that the playable objects on the base share, a delayed change of the
 * do-not-disturb flag and the end of the highlight's animation, both counted in `update` once
 * `initMapObject` has scheduled it.
 */
#include "game/lobby/minigames/qnMapObjectAction.h"

#include "engine/ui/qnWindowMap.h"
#include "game/data/hub/qnGame.h"
#include "game/data/tables/battle/qnStageData.h"
#include "game/ui/Layout.h"

void qnMapObjectAction::initMapObject()
{
    addTouchListener({.began = [this](const rt::Touch& touch) {
        onTouchBegan(touch);
        return true;
    }});
    scheduleUpdate();
}

void qnMapObjectAction::update(float dt)
{
    if (m_comingDontDisturb) {
        m_comingDontDisturb->seconds -= dt;
        if (m_comingDontDisturb->seconds <= 0) {
            m_dontDisturb = m_comingDontDisturb->value;
            m_comingDontDisturb.reset();
        }
    }
    if (m_popFramePlaying && m_popFrame && m_popFrame->isEndAnimation()) {
        // Cleared before the hook, so that the hook runs once for each highlight and may itself
        // start a new one.
        m_popFramePlaying = false;
        endPopFrameAnimation();
    }
}

void qnMapObjectAction::startPopFrame(rt::Vec2 position)
{
    // Dividing by the map's scale undoes the zoom the sprite inherits as the map's child: at UI
    // scale 1 and map scale 0.5 it gets 2.
    m_popFrame = addSprite(m_map, "effect_59",
                           {.at = position, .scale = uiScale() / m_map.getScale(), .z = getLocalZOrder() + 1});
    m_popFramePlaying = true;
    m_map.centerMap(position);
}

void qnMapObjectAction::cancalPopupState()
{
    if (m_popFrame)
        m_popFrame->removeFromParent();
    m_popFrame.reset();
}

rt::Node& qnMapObjectAction::getSceneLayer() const
{
    return *m_map.getParent();
}

float qnMapObjectAction::getRewardRatio()
{
    return qnGame::getInstance()->getCurrentProgressStageData().mini_game_reward;
}
