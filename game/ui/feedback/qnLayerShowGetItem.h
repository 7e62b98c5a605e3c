#pragma once

#include "game/ui/Layout.h"
#include "runtime/scene/Layer.h"

/// Shows something that the player has just got in front of a burst of light, until a touch or for three seconds.
class qnLayerShowGetItem : public rt::Layer {
public:
    static constexpr int KIND_SPRITE = 0;     ///< Shows the given sprite.
    static constexpr int KIND_FIRST_ITEM = 1; ///< Plus a BattleItem: shows that item.

    /// The caller adds it to a node. By default it stands at the window centre.
    static qnLayerShowGetItem* make(int kind, rt::Node* sprite, rt::Vec2 position = DEFAULT_POSITION);

    void update(float dt) override;

private:
    float m_shownTime = 0; ///< Seconds.
};
