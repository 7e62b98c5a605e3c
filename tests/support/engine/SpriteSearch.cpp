/*
 * Searches a node tree depth first, testing each node before its children, and returns at the
 * first match.
 */
#include "tests/support/engine/SpriteSearch.h"

#include "engine/sprite/qnSprite.h"

namespace test {

qnSprite* findSprite(rt::Node& node, std::string_view id)
{
    if (auto* sprite = dynamic_cast<qnSprite*>(&node); sprite && sprite->getSpriteName() == id)
        return sprite;
    for (rt::Node* child : node.getChildrenInDrawOrder()) {
        if (qnSprite* found = findSprite(*child, id))
            return found;
    }
    return nullptr;
}

} // namespace test
