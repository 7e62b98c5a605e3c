/*
 * Walks the scene's tree in draw order and lists the textured sprites and the texts that show,
 * each with its visible box and its whole box. The clip starts as the window and shrinks at each
 * scroll view on the way down, while the united boxes of the pictures travel back up, to give a
 * size to sprites that have no texture of their own. As the lists run from back to front, the
 * searches go through them from the end.
 */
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

// An absent area adds nothing: with one absent the other is returned as it is, and with both
// absent the result is absent.
Area unite(const Area& a, const Area& b)
{
    if (!a || !b)
        return a ? a : b;
    const rt::Vec2 origin = glm::min(a->origin, b->origin);
    return rt::Rect{origin, glm::max(a->max(), b->max()) - origin};
}

/// Of a node and its descendants: the part of their pictures that shows, and all of them, beyond the clip too.
struct Shown {
    // Set only if whole is set too, for both come from the same picture and are added together.
    // The code that lists an item relies on this when it reads whole unchecked.
    Area box;
    Area whole;

    void add(const Shown& more)
    {
        box = unite(box, more.box);
        whole = unite(whole, more.whole);
    }
};

Area wholePart(const rt::Node& node)
{
    const rt::Rect box = node.getWorldBoundingBox();
    return node.getOpacity() > 0 && box.size.x > 0 && box.size.y > 0 ? Area(box) : std::nullopt;
}

// A picture from x 1200 to 1400 under a clip that ends at 1280 leaves a box 80 wide. One that only
// touches the clip's edge has no width left and does not count as shown.
Area shownPart(const rt::Node& node, const rt::Rect& clip)
{
    const Area whole = wholePart(node);
    const rt::Rect box = whole ? whole->intersection(clip) : rt::Rect{};
    return box.size.x > 0 && box.size.y > 0 ? Area(box) : std::nullopt;
}

// The sprite's resource name goes before its texture's file. With neither, the id is empty and the
// callers leave the sprite out of the list.
std::string idOf(const rt::Sprite& sprite)
{
    if (const auto* named = dynamic_cast<const qnSprite*>(&sprite); named && !named->getSpriteName().empty())
        return named->getSpriteName();
    return sprite.getTexture() ? sprite.getTexture()->file() : "";
}

/// Lists the node alone, and returns what shows of its own picture.
Shown listNode(const rt::Node& node, const rt::Rect& clip, Screen& screen)
{
    if (const auto* label = dynamic_cast<const rt::TextNode*>(&node); label && !label->getString().empty()) {
        if (const Area area = shownPart(node, clip))
            screen.labels.push_back({label->getString(), *area, *wholePart(node)});
    }
    const auto* sprite = dynamic_cast<const rt::Sprite*>(&node);
    // A node without a texture gives back no area, so a plain label does not widen the composite
    // that holds it.
    if (!sprite || !sprite->getTexture())
        return {};
    Shown shown{shownPart(node, clip), wholePart(node)};
    if (shown.box && !idOf(*sprite).empty())
        screen.sprites.push_back({idOf(*sprite), *shown.box, *shown.whole});
    return shown;
}

/// Lists the node and its descendants, and returns what shows of their pictures.
Shown listTree(rt::Node& node, rt::Rect clip, Screen& screen)
{
    // A hidden node hides its whole subtree, so its children are not visited.
    if (!node.isVisible())
        return {};
    // The clip is this call's own copy: it narrows for the scroll view's descendants, not for its
    // siblings. Nested views narrow it further.
    if (dynamic_cast<const rt::ScrollView*>(&node))
        clip = clip.intersection(node.getWorldBoundingBox());

    const std::vector<rt::Node*>& children = node.getChildrenInDrawOrder();
    auto child = children.begin();
    Shown shown;
    // Children with a negative z order are drawn behind their parent, so they are listed before it
    // and the others after it. This needs the children sorted by z order, for the loop stops at
    // the first that is not negative.
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        shown.add(listTree(**child, clip, screen));
    shown.add(listNode(node, clip, screen));
    for (; child != children.end(); ++child)
        shown.add(listTree(**child, clip, screen));

    // A state list or a composite has no picture of its own, and is as large as its parts.
    const auto* whole = dynamic_cast<const rt::Sprite*>(&node);
    // Listed after its parts, so it counts as being in front of them.
    if (shown.box && whole && !whole->getTexture() && !idOf(*whole).empty())
        screen.sprites.push_back({idOf(*whole), *shown.box, *shown.whole});
    return shown;
}

// Points into the given list, so the result holds only as long as that list lives unchanged.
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
    // Any text contains the empty one, so an empty part finds the front-most label.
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
