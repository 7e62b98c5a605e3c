#pragma once

#include "engine/core/qnTypes.h"
#include "engine/ui/qnMenuItemSprite.h"

#include <functional>
#include <string_view>

namespace rt {
class Shader;
}

// Each `makeMenu` adds a button to the menu with its top-left corner at `position`, which is measured as if the menu
// stood in the window's corner. Callbacks tell buttons apart by their z-order.

/// Three copies of a resource sprite; the disabled one is greyed. A button whose picture cannot be made shows nothing,
/// but can be pressed where it would have been.
qnMenuItemSprite* makeMenu(rt::Menu* menu, std::string_view spriteId, int zOrder, CVector2<float> position,
                           rt::MenuItem::Callback callback);

qnMenuItemSprite* makeMenu(rt::Menu* menu, rt::Node* normal, rt::Node* selected, rt::Node* disabled, int zOrder,
                           CVector2<float> position, rt::MenuItem::Callback callback, bool useSelectedAnimation);

/// One sprite as all three images.
qnMenuItemSprite* makeMenu(rt::Menu* menu, rt::Node* sprite, int zOrder, CVector2<float> position,
                           rt::MenuItem::Callback callback);

/// The shader that greys the disabled image of buttons made from now on, for as long as its owner keeps it.
void setDisabledMenuShader(rt::Shader* shader);

/// Pops the node in: from small, past `scale` and back to it. Then calls back, if there is a callback.
void createPopupScaleAction(rt::Node* node, float scale, std::function<void()> callback = {});
