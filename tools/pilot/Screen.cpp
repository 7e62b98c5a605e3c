#include "tools/pilot/Screen.h"

#include "engine/sprite/qnSprite.h"
#include "runtime/render/Texture.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ScrollView.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace pilot {
namespace {

using Area = std::optional<rt::Rect>;

Area unite(const Area& a, const Area& b)
{
    if (!a || !b)
        return a ? a : b;
    const rt::Vec2 origin = glm::min(a->origin, b->origin);
    return rt::Rect{origin, glm::max(a->max(), b->max()) - origin};
}

Area shownPart(const rt::Node& node, const rt::Rect& clip)
{
    const rt::Rect box = node.getWorldBoundingBox().intersection(clip);
    return node.getOpacity() > 0 && box.size.x > 0 && box.size.y > 0 ? Area(box) : std::nullopt;
}

std::string idOf(const rt::Sprite& sprite)
{
    if (const auto* named = dynamic_cast<const qnSprite*>(&sprite); named && !named->getSpriteName().empty())
        return named->getSpriteName();
    return sprite.getTexture() ? sprite.getTexture()->file() : "";
}

/// Lists the node alone, and returns the area of its own picture.
Area listNode(const rt::Node& node, const rt::Rect& clip, Screen& screen)
{
    if (const auto* label = dynamic_cast<const rt::TextNode*>(&node); label && !label->getString().empty()) {
        if (const Area area = shownPart(node, clip))
            screen.labels.push_back({label->getString(), *area});
    }
    const auto* sprite = dynamic_cast<const rt::Sprite*>(&node);
    Area area = sprite && sprite->getTexture() ? shownPart(node, clip) : std::nullopt;
    if (area && !idOf(*sprite).empty())
        screen.sprites.push_back({idOf(*sprite), *area});
    return area;
}

/// Lists the node and its descendants, and returns the area of their pictures.
Area listTree(rt::Node& node, rt::Rect clip, Screen& screen)
{
    if (!node.isVisible())
        return std::nullopt;
    if (dynamic_cast<const rt::ScrollView*>(&node))
        clip = clip.intersection(node.getWorldBoundingBox());

    const std::vector<rt::Node*>& children = node.getChildrenInDrawOrder();
    auto child = children.begin();
    Area area;
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        area = unite(area, listTree(**child, clip, screen));
    area = unite(area, listNode(node, clip, screen));
    for (; child != children.end(); ++child)
        area = unite(area, listTree(**child, clip, screen));

    // A state list or a composite has no picture of its own, and is as large as its parts.
    const auto* whole = dynamic_cast<const rt::Sprite*>(&node);
    if (area && whole && !whole->getTexture() && !idOf(*whole).empty())
        screen.sprites.push_back({idOf(*whole), *area});
    return area;
}

template <class Predicate>
const Screen::Item* frontMost(const std::vector<Screen::Item>& items, Predicate matches)
{
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : &*found;
}

} // namespace

Screen Screen::of(rt::Node* scene, rt::Vec2 windowSize)
{
    Screen screen;
    if (scene)
        listTree(*scene, {{}, windowSize}, screen);
    return screen;
}

const Screen::Item* Screen::findSprite(std::string_view id) const&
{
    return frontMost(sprites, [id](const Item& sprite) { return sprite.name == id; });
}

const Screen::Item* Screen::findLabel(std::string_view part) const&
{
    return frontMost(labels, [part](const Item& label) { return label.name.find(part) != std::string::npos; });
}

int Screen::countSprites(std::string_view id) const
{
    return static_cast<int>(std::ranges::count(sprites, id, &Item::name));
}

std::vector<std::string> Screen::texts() const
{
    std::vector<std::string> result;
    for (const Item& label : labels)
        result.push_back(label.name);
    return result;
}

} // namespace pilot
