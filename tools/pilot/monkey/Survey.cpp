/*
 * Walks a scene's visible nodes in draw order, gathering button middles and the class names of
 * layers outside the rt namespace. A modal layer met on the way becomes the front and discards the
 * buttons gathered before it, so the result depends on that order.
 */
#include "tools/pilot/monkey/Survey.h"

#include "game/ui/windows/qnWindowCommon.h"
#include "runtime/Director.h"
#include "runtime/widgets/Menu.h"

#include <cxxabi.h>

#include <cstdlib>

namespace pilot {
namespace {

std::string classOf(const rt::Node& node)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

void visit(rt::Node& node, bool inWindow, Survey& survey)
{
    // Returning here skips the children too, so nothing under a hidden node is counted.
    if (!node.isVisible())
        return;
    if (const auto* button = dynamic_cast<const rt::MenuItem*>(&node)) {
        const rt::Vec2 middle = button->getWorldBoundingBox().centre();
        if (button->isEnabled() && rt::Rect{{}, rt::director().windowSize()}.contains(middle))
            survey.buttons.push_back(middle);
    } else if (dynamic_cast<const rt::Layer*>(&node)) {
        if (const std::string name = classOf(node); !name.starts_with("rt::"))
            survey.layers.insert(name);

        // A window within a window may be a mere page, which leaves the tabs around it in reach.
        const bool isWindow = dynamic_cast<const qnWindowCommon*>(&node) != nullptr;
        // A modal layer that is not a window takes over even inside one. The names in layers are
        // kept.
        if (dynamic_cast<const qnModalLayer*>(&node) && !(isWindow && inWindow)) {
            survey.front = &node;
            survey.buttons.clear();
        }
        inWindow = inWindow || isWindow;
    }
    for (rt::Node* child : node.getChildrenInDrawOrder())
        visit(*child, inWindow, survey);
}

} // namespace

Survey Survey::of(rt::Node& scene)
{
    Survey survey;
    survey.front = &scene;
    visit(scene, false, survey);
    return survey;
}

} // namespace pilot
