#pragma once

#include "engine/core/qnSingleton.h"
#include "engine/sprite/qnSprite.h"

#include <string_view>

/// Turns the records of the resource manager into sprites, and loads and unloads their textures.
class qnSpriteManager : public qnSingleton<qnSpriteManager> {
public:
    /// A new sprite of the record's kind. Null for an unknown id, which is reported as a missing asset unless it is
    /// empty; for a state list or composite with a child that cannot be made; and for a record that contains itself.
    static qnSprite* makeResourceSprite(std::string_view id);

    /// For ids that may well have no picture: reports nothing.
    static bool hasSprite(std::string_view id);

    /// Both reach the textures of the children too, and pass over an unknown id.
    static void loadSpriteTexture(std::string_view id);
    static void clearSpriteTexture(std::string_view id);
};
