#pragma once

#include <string_view>

class qnSprite;

namespace rt {
class Node;
}

namespace test {

/// The first sprite of that id at or below the node, in drawing order, or null.
qnSprite* findSprite(rt::Node& node, std::string_view id);

} // namespace test
