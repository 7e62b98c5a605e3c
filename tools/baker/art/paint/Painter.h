#pragma once

#include "tools/baker/art/paint/Scope.h"

namespace baker {

/// Turns one frame of a drawing into plain SVG: uses, classes, formulas, poses and effect layers all worked out.
class Painter {
public:
    /// The SVG elements for the children of an item. The scope already holds the item's own variables.
    static std::string paint(const Element& item, const Scope& scope);

    /// Binds `w` and `h` to the size of an item, when it states one.
    static void bindSize(const Element& item, Scope& scope);

    std::string drawChildren(const Element& parent, const Scope& scope);

    /// Adds a gradient, a clip or the like to the picture, and returns the url(#id) that names it.
    std::string define(const std::string& name, const std::string& attributesAndBody);

private:
    std::string draw(const Element& element, const Scope& outer);
    std::string drawNode(const Element& source, Element node, Scope& scope);
    std::string drawContent(const Element& source, Element node, const Scope& scope);
    std::string drawUse(const Element& use, Element node, const Scope& scope);
    std::string drawSlot(const Element& slot, const std::string& name, const Scope& scope);

    void resolveAttributes(Element& node, Scope& scope);
    std::string drawDefinition(const std::string& id, const Element& user, const Scope& scope);

    /// Folds `at`, the limb's pose and `keys` into the transform and opacity. False when nothing is left to see.
    bool applyMovement(Element& node, Scope& scope);

    std::map<std::string, std::vector<double>> m_joints;
    std::map<std::string, std::string> m_definitionIds;
    std::string m_definitions;
};

} // namespace baker
