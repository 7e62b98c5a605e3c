/*
 * Covers part of the map with a blot that the player can wipe away. A small blot is shown first,
 * and when its animation is over, spread replaces it with the full picture. Touches clear pixels
 * in an image kept in memory, which is then written to the texture again. The duration counts from
 * the spreading, and a fade ends it.
 */
#include "game/battle/effects/qnFillScreenObject.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "runtime/action/Actions.h"
#include "runtime/input/Listeners.h"
#include "runtime/render/Texture.h"

rt::WeakRef<qnFillScreenObject> g_fillScreenObject;

namespace {

constexpr int Z_FILL = 10000;
constexpr qnColorF INK{0.25f, 0.18f, 0.4f, 1}; ///< Tells the flying blot from the arrow whose picture it shares.
constexpr float FADE_SECONDS = 1.5f;

rt::Vec2 getHalfSize(const rt::Image& image)
{
    return {image.width / 2, image.height / 2};
}

} // namespace

void qnFillScreenObject::initFillScreenObject(rt::Vec2 centre, float duration)
{
    m_centre = centre;
    m_duration = duration;
    m_flyingBlot = qnSpriteManager::makeResourceSprite("ammo_19");
    if (m_flyingBlot) {
        m_flyingBlot->setColor(INK);
        m_flyingBlot->setPosition(centre);
        addChild(m_flyingBlot);
    }
    addTouchListener({.began =
                          [this](const rt::Touch& touch) {
                              erase(touch.location);
                              return true;
                          },
                      .moved = [this](const rt::Touch& touch) { erase(touch.location); }});
    scheduleUpdate();
}

void qnFillScreenObject::update(float dt)
{
    using namespace rt::act;
    // The fill sprite also marks the phase: while it is unset, the blot is still flying. A
    // missing, still or looping blot has no end to wait for and spreads at once.
    if (!m_fillSprite) {
        // The same picture serves as an arrow, and need not have an end.
        if (!m_flyingBlot || !m_flyingBlot->isSpriteAnimation() || m_flyingBlot->isLoop() ||
            m_flyingBlot->isEndAnimation())
            spread();
        return;
    }
    m_duration -= dt;
    if (m_duration <= 0) {
        // Otherwise each later update would start another fade.
        unscheduleUpdate();
        m_fillSprite->runAction(sequence(fadeOut(FADE_SECONDS), call([this] { byeBye(); })));
    }
}

void qnFillScreenObject::spread()
{
    if (m_flyingBlot)
        m_flyingBlot->removeFromParent();
    m_flyingBlot.reset();
    m_brush = rt::Image::load("ui_old/ui_45.png").value_or(rt::Image());
    // If loading fails, a single pixel stands in, so the fill sprite still exists and the
    // countdown can run.
    m_fill = rt::Image::load("effect/41/effect_0.png").value_or(rt::Image(1, 1));
    m_fillSprite = rt::make<rt::Sprite>(rt::make<rt::Texture>(m_fill));
    m_fillSprite->setPosition(m_centre);
    addChild(m_fillSprite, Z_FILL);
}

void qnFillScreenObject::erase(rt::Vec2 screenPos)
{
    const rt::Vec2 half = getHalfSize(m_fill);
    // Measured from the fill's lower left corner. With a fill of 200 by 100 centred on {300, 200},
    // a touch at {310, 190} becomes {110, 40}.
    const rt::Vec2 touch = qnBattle::getCurrentGameMap()->getMapPosByScreenPos(screenPos) - m_centre + half;
    if (!m_fillSprite || !rt::Rect{{}, half * 2.0f}.contains(touch))
        return;
    const rt::Vec2 corner = touch - getHalfSize(m_brush);
    for (int row = 0; row < m_brush.height; ++row) {
        for (int column = 0; column < m_brush.width; ++column) {
            const rt::Vec2 at = corner + rt::Vec2(column, row);
            // Image rows count from the top, but y from the bottom: in a fill 100 high, y 40 is
            // row 60. A y of 0 gives row 100, one past the last, so the row is checked as well.
            const int fillRow = static_cast<int>(m_fill.height - at.y);
            const bool inside = at.x >= 0 && at.x < m_fill.width && at.y < m_fill.height && fillRow < m_fill.height;
            // A brush pixel with any alpha at all clears the fill completely.
            if (inside && m_brush.at(column, row).a != 0)
                m_fill.at(static_cast<int>(at.x), fillRow) = rt::CLEAR;
        }
    }
    m_fillSprite->getTexture()->rewrite(m_fill);
}
