#pragma once

#include "game/battle/components/qnUnitComponent.h"

#include <array>
#include <optional>

/// The user-type bits of debuffs. A freeze has all three.
namespace DebuffKind {
enum : int { Any = 1, Freeze = 2, Stun = 4 };
}

/// What a debuff does to its unit. The ratios add to the unit's own, which are 1.
struct qnDebuffModifiers {
    float powerRatio = 0;
    float moveSpeedRatio = 0;
    float healthRatio = 0;
    float defenseProbability = 0; ///< Percent.
    bool disturbTouch = false;
    // These three count only on the castle.
    bool breakRadar = false;
    bool breakSubWeapon = false;
    bool mirrorTouch = false;
};

/// A timed status of a unit, for better or worse. After changing one, call the unit's updateDebuffValue.
class qnDebuff : public qnUnitComponent {
public:
    explicit qnDebuff(std::string_view name);

    /// Starts it, or starts it over. A negative duration never ends; an empty sprite name keeps the present look.
    virtual void init(float duration, const std::string& spriteName, float scale = 1);
    void update(float dt) override;
    /// Called when the unit has dropped it from its totals, but not when it merely ends with the unit.
    virtual void onRemoved() {}

    qnDebuffModifiers& getModifiers() { return m_modifiers; }
    /// Where on the unit its sprite sits, in place of the head.
    void setRelativePos(rt::Vec2 pos) { m_relativePos = pos; }

protected:
    virtual rt::Vec2 getDebuffSpritePos() const { return m_relativePos.value_or(unit().getHeadPos()); }

    static constexpr std::size_t MAX_SPRITES = 3;

    std::array<qnScopedNode<qnSprite>, MAX_SPRITES> m_sprites;
    float m_remaining = 0; ///< Seconds.

private:
    void initDebuffSprite(const std::string& name, float scale);
    void showBrokenRadar();

    bool m_endless = true;
    qnDebuffModifiers m_modifiers;
    std::optional<rt::Vec2> m_relativePos;
};

/// Halves the unit's health, power and speed.
class qnDebuffDisable : public qnDebuff {
public:
    using qnDebuff::qnDebuff;

    void init(float duration, const std::string& spriteName, float scale) override;
};

/// Keeps the unit from acting.
class qnDebuffStun : public qnDebuff {
public:
    explicit qnDebuffStun(std::string_view name);

    void init(float duration, const std::string& spriteName, float scale) override;
    void onRemoved() override;
};

/// A stun that also stops the unit's animation. Its sprite shows the thaw during the last second.
class qnDebuffFreeze : public qnDebuffStun {
public:
    explicit qnDebuffFreeze(std::string_view name);

    void init(float duration, const std::string& spriteName, float scale) override;
    void update(float dt) override;
    void onRemoved() override;

protected:
    rt::Vec2 getDebuffSpritePos() const override { return unit().getBottomPos(); }

private:
    bool m_thawShown = false;
};

/// The sprite of the broken radar, which is shown three times around the castle.
inline constexpr const char* BROKEN_RADAR_EFFECT = "effect_12";
