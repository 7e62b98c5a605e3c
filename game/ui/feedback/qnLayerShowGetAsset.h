#pragma once

#include "runtime/scene/Layer.h"

class qnGameResourceData;
class qnSprite;

/// A tag with the icon and the amount of a resource just gained. It removes itself when its glitter ends.
class qnLayerShowGetAsset : public rt::Layer {
public:
    /// Shows only the first of gold, prisoners, stones and lifestones that is there. The caller adds it to a node.
    static qnLayerShowGetAsset* make(rt::Vec2 position, const qnGameResourceData& gained);

    void update(float dt) override;

private:
    rt::WeakRef<qnSprite> m_effect;
};
