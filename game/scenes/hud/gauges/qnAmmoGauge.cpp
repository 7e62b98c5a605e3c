/*
 * Shows the main gun's magazine and its reloads with two bars that fill as ammunition is spent and
 * as the reload advances. showReloadRemainEffect puts the sign up, and updateReloadInfo then
 * carries it through its states on each call until it has left the screen. The sign and its bar
 * exist in every state but Absent.
 */
#include "game/scenes/hud/gauges/qnAmmoGauge.h"

#include "game/battle/weapons/qnWeaponGun.h"
#include "game/ui/Layout.h"

namespace {

// Below the window's top edge.
constexpr float GAUGE_DROP = 56;
constexpr float SIGN_DROP = 100;

constexpr float SIGN_SCALE = 0.8f;
constexpr float SIGN_WIDTH = 270;
constexpr float SIGN_LEAVE_SPEED = SIGN_WIDTH * 2.5f;
constexpr int SIGN_Z = 100;

} // namespace

qnAmmoGauge::qnAmmoGauge(rt::Node& hud) : m_hud(hud)
{
    const rt::Vec2 corner = windowSize() - rt::Vec2(0, GAUGE_DROP * uiScale());
    qnSprite* frame =
        addSprite(hud, "uigame/guiammo_1", {.at = corner, .anchor = rt::ANCHOR_TOP_RIGHT, .scale = uiScale()});
    m_usedBar = addBar(*frame, "uigame/guiammo_0", {.z = 1});
    setShare(*m_usedBar, 0);
}

// A call while the sign is appearing or reloading changes nothing. One that is already leaving is
// dropped, so that the new reload starts with a fresh sign.
void qnAmmoGauge::showReloadRemainEffect()
{
    if (m_signState == SignState::Leaving)
        removeSign();
    if (m_signState != SignState::Absent)
        return;

    const float scale = SIGN_SCALE * uiScale();
    const rt::Vec2 corner{g_safeAreaOrigin.x, windowSize().y - SIGN_DROP * uiScale()};
    m_sign = addSprite(m_hud, "ani_reload_move", {.at = corner, .scale = scale, .z = SIGN_Z});
    m_reloadBar = addBar(*m_sign, "uigame/reload_0", {.anchor = rt::ANCHOR_TOP_LEFT, .scale = scale, .z = 1});
    setShare(*m_reloadBar, 0);
    m_signState = SignState::Appearing;
}

void qnAmmoGauge::updateReloadInfo(const qnWeaponGun& gun, float dt)
{
    setShare(*m_usedBar, 1 - gun.getRemainAmmoRatio());
    switch (m_signState) {
    case SignState::Absent:
        break;
    case SignState::Appearing:
        // The bar stays at 0 until the sign's animation ends, then jumps to the gun's present
        // share, such as 0.4.
        if (m_sign->isEndAnimation())
            m_signState = SignState::Reloading;
        break;
    case SignState::Reloading:
        setShare(*m_reloadBar, 1 - gun.getReloatRemainRatio());
        if (gun.getReloatRemainRatio() <= 0)
            m_signState = SignState::Leaving;
        break;
    case SignState::Leaving:
        // At scale 1 the sign moves 675 units a second, so from the window's left edge it is gone
        // after about 0.4 seconds.
        m_sign->setPosition(m_sign->getPosition() - rt::Vec2(SIGN_LEAVE_SPEED * uiScale() * dt, 0));
        if (m_sign->getPosition().x < -SIGN_WIDTH * uiScale())
            removeSign();
        break;
    }
}

void qnAmmoGauge::removeSign()
{
    m_sign->removeFromParent();
    m_sign.reset();
    m_reloadBar.reset();
    m_signState = SignState::Absent;
}
