#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Node;
}

namespace pilot {

/// What a scene shows, from back to front: nothing hidden, wholly transparent or outside the window or its scroll
/// view. What merely lies behind something else is listed.
struct Screen {
    struct Item {
        std::string name; ///< A sprite's resource id or file name; a label's text.
        rt::Rect box;     ///< The part that shows, in window points.
        rt::Rect whole;   ///< All of the picture, in window points, also what lies beyond the window's edges.
    };

    std::vector<Item> sprites;
    std::vector<Item> labels;

    static Screen of(rt::Node* scene, rt::Vec2 windowSize);

    /// The front-most sprite of that id, or null.
    const Item* findSprite(std::string_view id) const&;
    /// The front-most label that holds that text, or null.
    const Item* findLabel(std::string_view part) const&;
    // The result would outlive a temporary screen.
    const Item* findSprite(std::string_view) const&& = delete;
    const Item* findLabel(std::string_view) const&& = delete;

    int countSprites(std::string_view id) const;
    bool hasSprite(std::string_view id) const { return findSprite(id) != nullptr; }
    bool hasLabel(std::string_view part) const { return findLabel(part) != nullptr; }
    std::vector<std::string> texts() const;
};

} // namespace pilot
