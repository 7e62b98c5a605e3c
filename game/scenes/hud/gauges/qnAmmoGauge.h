#pragma once

#include "runtime/widgets/ProgressTimer.h"

class qnSprite;
class qnWeaponGun;

/// The HUD's gauge of the main gun's magazine, and the sign that slides in while the gun reloads.
class qnAmmoGauge {
public:
    explicit qnAmmoGauge(rt::Node& hud);

    void showReloadRemainEffect();
    void updateReloadInfo(const qnWeaponGun& gun, float dt);

private:
    enum class SignState { Absent, Appearing, Reloading, Leaving };

    void removeSign();

    rt::Node& m_hud;
    rt::Ref<rt::ProgressTimer> m_usedBar;
    SignState m_signState = SignState::Absent;
    rt::Ref<qnSprite> m_sign;
    rt::Ref<rt::ProgressTimer> m_reloadBar;
};
