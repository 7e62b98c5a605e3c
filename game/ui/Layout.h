#pragma once

// What every screen builds itself from. Each `add...` makes a node, places it and adds it to the parent:
//
//     qnSprite* frame = addSprite(*this, "ui/back_1", {.at = corner, .scale = uiScale()});
//     addText(*frame, getText("title_hp"), {.size = 20, .box = {144, 40}}, {.at = {8, 134}});

#include "engine/core/qnScreen.h"
#include "engine/core/qnTypes.h"
#include "engine/sprite/qnSprite.h"
#include "engine/ui/qnLabel.h"
#include "engine/ui/qnMenuItemSprite.h"
#include "game/ui/ZOrder.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Given as a position, it asks for the usual place.
inline constexpr rt::Vec2 DEFAULT_POSITION{-1, -1};

inline constexpr qnColorF COLOR_RED{1, 0, 0, 1};
inline constexpr qnColorF COLOR_GREEN{0, 1, 0, 1};
inline constexpr qnColorF COLOR_BLUE{0, 0, 1, 1};

/// The hand that points at what a tutorial talks about.
inline constexpr const char* HAND_ARROW_SPRITE = "ui_hand_arrow";

inline float uiScale()
{
    return g_defaultScale.x;
}
rt::Vec2 windowSize();
rt::Vec2 windowCentre();

/// Where a node goes in its parent. An anchor or a scale that is left out stays the node's own.
struct Placement {
    rt::Vec2 at{};
    std::optional<rt::Vec2> anchor{};
    std::optional<float> scale{};
    int z = 0;
};

void placeNode(rt::Node& parent, rt::Node& node, const Placement& placement);

/// Passes a null node through.
template <class NodeType>
NodeType* place(rt::Node& parent, NodeType* node, const Placement& placement)
{
    if (node)
        placeNode(parent, *node, placement);
    return node;
}

/// A resource sprite or, for a name that ends in ".png", a picture file anchored at its centre. Never null: what the
/// pack lacks is reported and gives a qnMissingSprite.
qnSprite* makeSprite(std::string_view id);
qnSprite* addSprite(rt::Node& parent, std::string_view id, const Placement& placement = {});
/// A sprite with the blend mode of its row in the effect table. The row's scale multiplies the placement's.
qnSprite* addEffect(rt::Node& parent, std::string_view id, Placement placement = {});
/// A full bar that empties toward the left, anchored at its bottom-left corner.
rt::ProgressTimer* addBar(rt::Node& parent, std::string_view id, const Placement& placement = {});
/// Fills a bar or a sector to a share from 0 to 1.
void setShare(rt::ProgressTimer& timer, float share);

struct TextLook {
    int size = 24;
    rt::Vec2 box = NO_TEXT_BOX;
    rt::HAlign horizontal = rt::HAlign::Left;
    rt::VAlign vertical = rt::VAlign::Top;
    qnColorF color = COLOR_WHITE;
};

/// A label in the game's font, anchored at its top-left corner. A "|" breaks the line.
rt::Label* addText(rt::Node& parent, std::string_view text, const TextLook& look, const Placement& placement = {});

using ButtonHandler = std::function<void(int id)>;

/// A menu whose buttons are placed in the parent's coordinates, if the parent is as large as the window.
rt::Menu* addMenu(rt::Node& parent, int zOrder = ZOrder::MENU);
/// A button at the UI scale that shrinks while pressed. The id is also its z-order in the menu.
qnMenuItemSprite* addButton(rt::Menu& menu, rt::Node* image, int id, rt::Vec2 topLeft, ButtonHandler handler);
qnMenuItemSprite* addButton(rt::Menu& menu, std::string_view spriteId, int id, rt::Vec2 topLeft, ButtonHandler handler);
