/*
 * Keeps one sprite for each state name and shows that of the current state. addSprite() registers
 * sprites hidden, and setSpriteState() switches between them; updates, restarts and reversing then
 * reach the current one alone.
 */
#include "engine/sprite/qnSpriteList.h"

#include "engine/core/qnLogger.h"

#include <algorithm>

void qnSpriteList::addSprite(std::string_view state, qnSprite* sprite)
{
    if (!sprite || isExistSpriteState(state))
        return;
    sprite->setVisible(false);
    addMember(sprite);
    m_states.push_back({std::string(state), sprite});
    // The state must already be in m_states, where setSpriteState() looks it up.
    if (m_states.size() == 1)
        setSpriteState(state);
}

qnSprite* qnSpriteList::getStateSprite(std::string_view state) const
{
    const auto found = std::ranges::find(m_states, state, &State::name);
    return found != m_states.end() ? found->sprite : nullptr;
}

void qnSpriteList::setSpriteState(std::string_view state)
{
    // Asking for the current state again, even every frame, does not restart its animation.
    if (state == m_spriteState)
        return;
    qnSprite* sprite = getStateSprite(state);
    if (!sprite) {
        qnLogger::log(LogLevel::Error, "qnSpriteList::setSpriteState(" + std::string(state) + ") not exist sprite");
        return;
    }
    tellMembers(&qnSprite::setVisible, false);
    m_spriteState = state;
    m_currentSprite = sprite;
    // reset() restarts an animation, but a nested list or composite ignores it and carries on.
    sprite->reset();
    sprite->setVisible(true);
}

void qnSpriteList::update(float dt)
{
    if (m_currentSprite)
        m_currentSprite->update(dt);
}

void qnSpriteList::resetAnimation()
{
    if (m_currentSprite)
        m_currentSprite->resetAnimation();
}

void qnSpriteList::setReverseAnimation(bool reverse)
{
    if (m_currentSprite)
        m_currentSprite->setReverseAnimation(reverse);
}
