/*
 * Reads one actor's actions from a cut-scene file and plays them one after another on a sprite
 * that stands on the battle map. parseData fills the list, startScene takes up the actor where an
 * earlier scene left it, and update runs the current action and then places the sprite. The object
 * works on its own copy, m_actor, and writes it back to the shared m_actors once its actions run
 * out, so a later scene with the same sprite id carries on from there.
 */
#include "game/scenes/story/qnCinemaObject.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/scenes/story/CinemaAttributes.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = qnCinemaAction::Kind;
using Facing = qnCinemaAction::Facing;

constexpr int ACTOR_Z = 10000;

constexpr std::pair<std::string_view, Kind> ACTION_NAMES[] = {
    {"action", Kind::Action}, {"move", Kind::Move}, {"fade", Kind::Fade}, {"delay", Kind::Delay}};

std::optional<qnCinemaAction> parseAction(const TiXmlElement& element)
{
    const auto* known = std::ranges::find(ACTION_NAMES, element.Value(), &std::pair<std::string_view, Kind>::first);
    // An element with an unknown name yields no action, and parseData passes over it.
    if (known == std::end(ACTION_NAMES))
        return std::nullopt;

    const std::string see = qnTinyXmlSystem::getStringAttributeValue(&element, "see");
    const float alpha = qnTinyXmlSystem::getFloatAttributeValue(&element, "alpha", 0);
    const qnRect<float> path = qnTinyXmlSystem::getRectfAttributeValue(&element, "pos", qnRect<float>::unset());
    return qnCinemaAction{
        .kind = known->second,
        .state = qnTinyXmlSystem::getStringAttributeValue(&element, "state"),
        .facing = see == "l"   ? Facing::Left
                  : see == "r" ? Facing::Right
                               : Facing::Keep,
        .time = readCinemaSeconds(element),
        .alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0,
        .from = limitCinemaPoint({path.x1, path.y1}),
        .to = limitCinemaPoint({path.x2, path.y2}),
    };
}

qnSprite* makeActorSprite(const std::string& id)
{
    qnGameMap* map = qnBattle::getCurrentGameMap();
    if (!map)
        return nullptr;
    qnSprite* sprite = qnSpriteManager::makeResourceSprite(id);
    qnGame::getInstance()->addReservedRemoveSprite(id);
    map->addChild(sprite, ACTOR_Z);
    return sprite;
}

void pose(qnSprite& sprite, const qnCinemaAction& action)
{
    if (!action.state.empty())
        sprite.setSpriteState(action.state);
    if (action.facing != Facing::Keep)
        sprite.setFlipX(action.facing == Facing::Left);
}

} // namespace

void qnCinemaObject::parseData(const TiXmlElement& element)
{
    m_spriteId = qnTinyXmlSystem::getStringAttributeValue(&element, "id");
    // Loaded while the file is read, so the work falls before the first scene starts and not in
    // the middle of the play.
    qnGame::getInstance()->loadSpriteToMemory(m_spriteId);
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (const std::optional<qnCinemaAction> action = parseAction(*child))
            m_actions.push_back(*action);
    }
}

void qnCinemaObject::startScene()
{
    // Only the first scene to name an id makes its sprite. Later ones find the entry and keep its
    // sprite, offset and alpha.
    const auto [entry, isNew] = m_actors.try_emplace(m_spriteId);
    if (isNew)
        entry->second.sprite = makeActorSprite(m_spriteId);
    m_actor = entry->second;
    prepareAction();
    showActor();
}

void qnCinemaObject::update(float dt)
{
    if (isEnd())
        return;
    // At most one action ends per update. Time beyond its end is dropped, so the next one begins
    // with its full span.
    if (runAction(m_actions[m_index], dt)) {
        ++m_index;
        prepareAction();
    }
    showActor();
}

void qnCinemaObject::prepareAction()
{
    for (; !isEnd(); ++m_index) {
        const qnCinemaAction& action = m_actions[m_index];
        m_timeLeft = action.time;
        if (action.kind == Kind::Move)
            m_actor.offset = action.from;
        if (action.kind == Kind::Fade)
            m_fadeDelta = action.alpha - m_actor.alpha;

        // Plain actions and delays stop the loop even with no time, as a pose is applied only in
        // runAction. A fade of 0 seconds followed by a move of 2 sets its alpha here, and the move
        // becomes current in the same call.
        if (action.time > 0 || action.kind == Kind::Action || action.kind == Kind::Delay)
            return;
        if (action.kind == Kind::Fade)
            m_actor.alpha = action.alpha;
    }
    // Reached only when no action is left.
    m_actors[m_spriteId] = m_actor;
}

bool qnCinemaObject::runAction(const qnCinemaAction& action, float dt)
{
    // The last frame of an action counts only the time that was left, so a move ends on its point.
    const float spent = std::max(std::min(m_timeLeft, dt), 0.0f);
    m_timeLeft -= dt;
    const bool over = m_timeLeft <= 0;
    switch (action.kind) {
    case Kind::Action:
        if (m_actor.sprite)
            pose(*m_actor.sprite, action);
        return true;
    case Kind::Move:
        // The time is never zero here or in the fade, because prepareAction does not stop at such
        // actions.
        m_actor.offset += (action.to - action.from) * (spent / action.time);
        if (over)
            m_actor.offset.x = action.to.x;
        break;
    case Kind::Fade:
        // From alpha 1 to 0 in 2 seconds m_fadeDelta is -1, so a frame of 0.5 seconds takes off
        // 0.25. The last frame sets the target itself, which leaves no rounding error.
        m_actor.alpha = over ? action.alpha : m_actor.alpha + m_fadeDelta * spent / action.time;
        break;
    case Kind::Delay:
        break;
    }
    return over;
}

void qnCinemaObject::showActor() const
{
    if (!m_actor.sprite)
        return;
    // The castle's position is read anew each time, so the actor keeps its distance if the castle
    // moves. Without a castle the offset counts from the map's origin.
    const qnDefaultObject* tower = qnBattle::getTower();
    m_actor.sprite->setPosition((tower ? tower->getPos() : rt::Vec2{}) + m_actor.offset);
    m_actor.sprite->setAlpha(m_actor.alpha);
}
