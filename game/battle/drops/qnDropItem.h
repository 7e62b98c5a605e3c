#pragma once

#include "engine/object/qnObject.h"

/// What lies on the field. A battle item's type is its BattleItem plus 1.
enum class DropItemType { Prisoner, Heal, Power, Cooltime };

/// A prisoner or a battle item that bounces on the ground until it is touched, or collects itself.
class qnDropItem : public qnObject {
public:
    /// Enters the object manager of the running battle.
    qnDropItem();

    void initItem(DropItemType type, bool flipped, rt::Vec2 mapPos);
    void update(float dt) override;

    /// Gives it to the player, unless it has only just dropped.
    void eatItem();

private:
    qnSprite* makeItemSprite() const;
    void startJumping();
    void eatBattleItem();
    void eatPrisoner();
    void flyCopyTo(rt::Vec2 target, float speed, float extraFadeSeconds);

    DropItemType m_type = DropItemType::Prisoner;
    bool m_flipped = false;
    float m_age = 0; ///< Seconds.
    const char* m_spriteId = "";
};
