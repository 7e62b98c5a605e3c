/*
 * Puts timed handicaps on a unit: weakened values, a stun or a freeze, with sprites to show them.
 * init sets the effect and the time, update counts down and asks for removal, and onRemoved undoes
 * a stun or freeze. Each class builds on its parent's init, and the constructors add up the kinds,
 * so a freeze also counts as a stun. Overlapping debuffs rely on those kinds to tell which one
 * ends last.
 */
#include "game/battle/components/qnDebuff.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/data/parts/EffectSprite.h"

namespace {

constexpr int SPRITE_Z = 20;
constexpr rt::Vec2 BROKEN_RADAR_OFFSETS[] = {{1, 311}, {-46, 187}, {46, 187}};
constexpr float DISABLE_RATIO = -0.5f;
constexpr float ICE_WIDTH = 120; ///< The widest body that the ice covers at its own size.
constexpr float THAW_SECONDS = 1;

} // namespace

qnDebuff::qnDebuff(std::string_view name) : qnUnitComponent(name, UpdateQueue::Behaviour)
{
    addComponentUserType(DebuffKind::Any);
}

void qnDebuff::init(float duration, const std::string& spriteName, float scale)
{
    // A negative duration never runs out, whereas 0 ends at the first update.
    m_endless = duration < 0;
    m_remaining = duration;
    if (!spriteName.empty())
        initDebuffSprite(spriteName, scale);
}

void qnDebuff::initDebuffSprite(const std::string& name, float scale)
{
    // Clears the slots first, so that a second init with a sprite name replaces the old sprites
    // and does not leave some of the three behind.
    for (qnScopedNode<qnSprite>& sprite : m_sprites)
        sprite.reset();
    if (name == BROKEN_RADAR_EFFECT) {
        showBrokenRadar();
    } else if (qnSprite* sprite = makeEffectSprite(name)) {
        sprite->setPosition(getDebuffSpritePos());
        sprite->setScale(scale);
        unit().addChild(sprite, SPRITE_Z);
        m_sprites.front().reset(sprite);
    }
}

void qnDebuff::showBrokenRadar()
{
    static_assert(std::size(BROKEN_RADAR_OFFSETS) <= MAX_SPRITES);
    for (std::size_t index = 0; index < std::size(BROKEN_RADAR_OFFSETS); ++index) {
        qnSprite* sprite = makeEffectSprite(BROKEN_RADAR_EFFECT);
        if (!sprite)
            return;
        // These sprites belong to the map and not to the unit, so the unit's position is added by
        // hand: at (100, 50), the first one goes to (101, 361). They do not follow if the unit
        // moves.
        sprite->setPosition(unit().getPos() + BROKEN_RADAR_OFFSETS[index]);
        qnBattle::getCurrentGameMap()->addChild(sprite, DrawPriority::TOWER_DEBUFF);
        m_sprites[index].reset(sprite);
    }
}

void qnDebuff::update(float dt)
{
    if (m_endless)
        return;
    m_remaining -= dt;
    if (m_remaining <= 0)
        removeMeFromParents();
}

void qnDebuffDisable::init(float duration, const std::string& spriteName, float scale)
{
    qnDebuff::init(duration, spriteName, scale);
    // Assigns the whole set, so modifiers not named here go back to their defaults.
    getModifiers() = {.powerRatio = DISABLE_RATIO, .moveSpeedRatio = DISABLE_RATIO, .healthRatio = DISABLE_RATIO};
}

qnDebuffStun::qnDebuffStun(std::string_view name) : qnDebuff(name)
{
    addComponentUserType(DebuffKind::Stun);
}

void qnDebuffStun::init(float duration, const std::string& spriteName, float scale)
{
    qnDebuff::init(duration, spriteName, scale);
    unit().setCanAction(false);
    unit().setMessage(qnMessage(UnitCommand::Wait));
    unit().setMessage(qnMessage(UnitCommand::KeepTowerOffset));
}

// Counts on this debuff's kinds being off the unit by the time of the call; otherwise it would
// find its own Stun kind and never let the unit act again.
void qnDebuffStun::onRemoved()
{
    // Of a stun and a freeze that overlap, the last to end sets the unit free.
    if (unit().getDebuffUserType() & DebuffKind::Stun)
        return;
    unit().setCanAction(true);
    unit().setMessage(qnMessage(UnitCommand::Wait));
}

qnDebuffFreeze::qnDebuffFreeze(std::string_view name) : qnDebuffStun(name)
{
    addComponentUserType(DebuffKind::Freeze);
}

void qnDebuffFreeze::init(float duration, const std::string& spriteName, float scale)
{
    qnDebuffStun::init(duration, spriteName, scale);
    m_thawShown = false;
    unit().getSprite()->setAnimationRatio(0);
    for (qnScopedNode<qnSprite>& sprite : m_sprites) {
        // Replaces the scale passed to init. A body 180 wide gets 1.5, while one 90 wide stays at
        // 1, as the ice never shrinks.
        if (sprite)
            sprite->setScale(std::max(unit().getBodySize().x / ICE_WIDTH, 1.f));
    }
}

void qnDebuffFreeze::update(float dt)
{
    qnDebuffStun::update(dt);
    // A freeze of 3 seconds starts its "end" animation after 2; one shorter than a second starts
    // it at the first update.
    if (m_thawShown || m_remaining > THAW_SECONDS)
        return;
    m_thawShown = true;
    for (qnScopedNode<qnSprite>& sprite : m_sprites) {
        if (sprite)
            sprite->setSpriteState("end");
    }
}

void qnDebuffFreeze::onRemoved()
{
    // Looks for another freeze only. If a plain stun outlasts this one, the animation resumes but
    // the unit still cannot act.
    if (!(unit().getDebuffUserType() & DebuffKind::Freeze))
        unit().getSprite()->setAnimationRatio(1);
    qnDebuffStun::onRemoved();
}
