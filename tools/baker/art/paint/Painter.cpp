/*
 * Turns an item and its scope into SVG text by walking the elements recursively. A loop in draw
 * hands drawNode a copy of the element, which takes on classes, conditions, colours and movement
 * in that order; drawContent then branches into uses, slots, effect layers and shapes, and returns
 * to draw for the children. The source element travels beside the copy because the children are
 * read from it. Definitions and the joints of limbs gather in the painter during the walk, so
 * paint can write the definitions only after the body has been drawn, although they come first in
 * the result.
 */
#include "tools/baker/art/paint/Painter.h"

#include "tools/baker/art/Poses.h"
#include "tools/baker/art/paint/EffectLayers.h"
#include "tools/baker/art/paint/Shading.h"

namespace baker {
namespace {

constexpr std::string_view SHAPES[] = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "text"};
constexpr std::string_view OTHER_SVG[] = {"g", "svg", "tspan", "stop"};
// Skipped where they stand. A gradient or clip is drawn when an attribute refers to it, and a
// symbol when a use names it.
constexpr std::string_view NOT_DRAWN[] = {"defs",    "symbol",         "pose",           "title", "desc",    "filter",
                                          "pattern", "linearGradient", "radialGradient", "mask",  "clipPath"};

/// What an item or a symbol says about itself rather than about its drawing.
constexpr std::string_view ITEM_ATTRIBUTES[] = {
    "id",  "for",  "let",  "size",   "pivot", "box",   "scale",  "trim", "hit",  "file",  "group", "frames",
    "fps", "loop", "hold", "strike", "plan",  "style", "states", "zoom", "cell", "chars", "name"};

/// What acts on a shape as a whole, and so moves to the group around its layers of paint.
constexpr std::string_view GROUP_ATTRIBUTES[] = {"transform", "opacity", "filter", "mask", "clip-path", "style"};

// Moves the attributes instead of copying them: left on both the group and the layers, an opacity
// of 0.5 would act twice and come out as 0.25.
Element takeGroupAttributes(Element& node)
{
    Element group{.name = "g"};
    for (const std::string_view key : GROUP_ATTRIBUTES) {
        if (const auto value = node.take(key))
            group.set(key, *value);
    }
    return group;
}

// Dropping `let` here matters for a used symbol: drawUse has bound its parameters already, and
// enter would otherwise bind the defaults over the values given.
Element asGroup(const Element& item)
{
    Element group = item.shell();
    group.name = "g";
    std::erase_if(group.attributes, [](const auto& pair) { return contains(ITEM_ATTRIBUTES, pair.first); });
    return group;
}

std::string wrap(const Element& node, const std::string& content)
{
    return concat(node.open(), content, "</", node.name, '>');
}

// The node's own attributes win, then the class named last. With "a b", b is applied first and a
// fills in only what is still missing.
void applyClasses(Element& node, const Scope& scope)
{
    Words names = splitWords(scope.fill(node.take("class").value_or("")));
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        for (const auto& [key, value] :
             scope.borrower().borrow({Library::Need::CLASS, node.place.file, name}).attributes) {
            if (!node.has(key))
                node.set(key, value);
        }
    }
}

/// Applies `only`, `except`, `during`, `let` and `if`, and says whether the element is drawn.
bool enter(Element& node, Scope& scope)
{
    const auto namesState = [&](const std::string& list) {
        return contains(splitWords(scope.fill(list)), scope.inherited.state);
    };
    if (const auto only = node.take("only"); only && !namesState(*only))
        return false;
    if (const auto except = node.take("except"); except && namesState(*except))
        return false;
    if (const auto during = node.take("during")) {
        const std::vector<double> span = toNumbers(scope.fill(*during));
        if (span.size() != 2 || span[0] >= span[1])
            throw Fault("'during' takes a start and a later end");
        // This is a reference into the scope, so the children run on the rescaled time too. With a
        // span of 0.2 to 0.6, a time of 0.3 becomes (0.3 - 0.2) / 0.4 = 0.25.
        double& time = scope.inherited.time;
        if (time < span[0] || time > span[1])
            return false;
        time = (time - span[0]) / (span[1] - span[0]);
    }
    // Comes after `during` and before `if`, so that the variables see the rescaled time and the
    // condition sees the variables.
    scope.let(node.take("let").value_or(""));
    return toNumber(scope.fill(node.take("if").value_or("1"))) != 0;
}

std::string idOf(const std::string& href)
{
    return href.starts_with('#') ? href.substr(1) : href;
}

} // namespace

std::string Painter::paint(const Element& item, const Scope& scope)
{
    Painter painter;
    Element root = asGroup(item);
    root.set("limb", "root");
    Scope inner = scope.inner();
    const std::string body = within(item.place, [&] { return painter.drawNode(item, root, inner); });
    return concat("<defs>", painter.m_definitions, "</defs>", body);
}

// Takes the last two numbers, so "0 0 64 32" gives a width of 64 and a height of 32. Where several
// attributes are present the later in the list wins, because lookups start from the newest
// binding.
void Painter::bindSize(const Element& item, Scope& scope)
{
    for (const char* attribute : {"size", "box", "cell"}) {
        const std::vector<double> numbers = toNumbers(scope.fill(item.get(attribute)));
        if (numbers.size() >= 2) {
            scope.bind("w", toText(numbers[numbers.size() - 2]));
            scope.bind("h", toText(numbers.back()));
        }
    }
}

// The whole text is the key, so equal definitions share one id, while the same gradient drawn with
// other colours gets another. Ids count up from d0.
std::string Painter::define(const std::string& name, const std::string& attributesAndBody)
{
    const auto [entry, isNew] = m_definitionIds.emplace(name + attributesAndBody, concat('d', m_definitionIds.size()));
    if (isNew)
        m_definitions += concat('<', name, " id=\"", entry->second, '"', attributesAndBody, "</", name, '>');
    return concat("url(#", entry->second, ')');
}

std::string Painter::drawChildren(const Element& parent, const Scope& scope)
{
    std::string svg;
    for (const Element& child : parent.children)
        svg += draw(child, scope);
    return svg;
}

std::string Painter::draw(const Element& element, const Scope& outer)
{
    if (element.name.empty())
        return escapeXml(outer.fill(element.text));
    std::string svg;
    if (!contains(NOT_DRAWN, element.name))
        outer.forEach(element, [&](Scope& scope) { svg += drawNode(element, element.shell(), scope); });
    return svg;
}

// Classes come first because they may supply any attribute read later, conditions included.
// Movement comes after the formulas are resolved, since it parses plain numbers.
std::string Painter::drawNode(const Element& source, Element node, Scope& scope)
{
    applyClasses(node, scope);
    if (!enter(node, scope))
        return {};
    resolveAttributes(node, scope);
    if (!applyMovement(node, scope))
        return {};

    const Words outline = splitWords(node.take("outline").value_or(""));
    if (outline.empty() || toNumber(outline[0]) == 0)
        return drawContent(source, std::move(node), scope);
    Scope beneath = scope.inner();
    // Outlines add up: a part with a width of 1 inside a group with a width of 2 is thickened by
    // 3, so the group's line still shows around the part's own.
    const double around = scope.inherited.outline ? scope.inherited.outline->width : 0;
    beneath.inherited.outline = {toNumber(outline[0]) + around,
                                 outline.size() > 1 ? outline[1] : scope.resolve("@ink")};
    // Already in the pass for an outer line: only the silhouette is wanted, in the outer colour,
    // so the part is drawn once and not painted over.
    if (scope.inherited.outline) {
        beneath.inherited.outline->color = scope.inherited.outline->color;
        return drawContent(source, std::move(node), beneath);
    }
    // Opacity moves to a group around both passes. On each pass separately, the line would show
    // through the translucent drawing above it.
    Element group{.name = "g"};
    if (const auto opacity = node.take("opacity"))
        group.set("opacity", *opacity);
    const std::string line = drawContent(source, node, beneath);
    return wrap(group, line + drawContent(source, node, scope));
}

void Painter::resolveAttributes(Element& node, Scope& scope)
{
    for (const char* spent : {"id", "for", "slot"})
        node.take(spent);
    Scope::Inherited& inherited = scope.inherited;
    for (auto& [key, value] : node.attributes) {
        // The tones are looked up before the value is resolved, because resolving leaves a single
        // #rrggbb and loses the dark and light tones that shading needs.
        if (key == "fill") {
            inherited.fill = scope.findTones(scope.fill(value));
            inherited.filled = scope.fill(value) != "none";
        }
        value = scope.resolve(value);
        if (key == "stroke")
            inherited.stroked = value != "none";
        else if (key == "stroke-width")
            inherited.strokeWidth = tryNumber(value).value_or(1);
        // Cuts the reference out of its wrapper, "url(#a)" giving "#a", and replaces it with the
        // id of a definition drawn for this very scope.
        if (value.starts_with("url(#") && value.ends_with(')'))
            value = drawDefinition(idOf(value.substr(4, value.size() - 5)), node, scope);
    }
}

// Draws the definition with the variables of its user, so one gradient can serve many colours. A
// definition that refers to itself ends in the depth fault of Scope::inner.
std::string Painter::drawDefinition(const std::string& id, const Element& user, const Scope& scope)
{
    const Element& source = scope.borrower().borrow({Library::Need::DEFINITION, user.place.file, id});
    return within(source.place, [&] {
        Scope inner = scope.inner();
        // Shapes inside a clip or mask must keep their size, so the outline pass must not thicken
        // them.
        inner.inherited.outline.reset();
        Element node = source.shell();
        inner.letDefaults(node.take("let").value_or(""));
        resolveAttributes(node, inner);
        if (node.has("href")) {
            const std::string url = drawDefinition(idOf(node.get("href")), node, inner);
            node.set("href", url.substr(4, url.size() - 5));
        }
        // Cuts "<" and the name off the opening tag, as define writes them again with the new id
        // in between.
        return define(node.name, node.open().substr(1 + node.name.size()) + drawChildren(source, inner));
    });
}

bool Painter::applyMovement(Element& node, Scope& scope)
{
    std::string transform;
    if (const auto at = node.take("at")) {
        const std::vector<double> place = toNumbers(*at);
        if (place.size() < 2 || place.size() > 4)
            throw Fault("'at' takes x and y, then a scale and an angle if wanted");
        // A negative scale mirrors from left to right only: -0.5 becomes scale(-0.5 0.5). Zero is
        // compared as text, so a scale that prints as 0 also ends here, before the division below.
        const double scale = place.size() > 2 ? place[2] : 1;
        if (toText(scale) == "0")
            return false;
        transform = concat("translate(", place[0], ' ', place[1], ") rotate(", place.size() > 3 ? place[3] : 0,
                           ") scale(", scale, ' ', std::abs(scale), ") ");
        // Cancels the scale for the surrounding line: a width of 2 under a scale of 0.5 becomes 4
        // and still shows as 2.
        if (scope.inherited.outline)
            scope.inherited.outline->width /= std::abs(scale);
    }

    std::vector<double> joint = node.numbers("joint", {0, 0});
    const bool hasJoint = node.take("joint").has_value();
    double opacity = 1;
    const auto move = [&](const Stance& stance, const std::string& prefix) {
        const Movement movement = getMovement(stance, prefix, joint[0], joint[1]);
        transform += movement.transform;
        opacity *= movement.opacity;
    };
    // Several elements may belong to one limb. One without a joint of its own turns about the
    // joint last recorded for that limb, so the element that states it must be drawn first.
    if (const auto limb = node.take("limb"); limb && scope.inherited.pose) {
        if (!hasJoint && m_joints.contains(*limb))
            joint = m_joints[*limb];
        m_joints[*limb] = joint;
        move(*scope.inherited.pose, *limb + '.');
    }
    if (const auto keys = node.take("keys")) {
        Tracks tracks;
        tracks.read(*keys, scope.inherited.timeline);
        const Stance stance = tracks.at(scope.inherited.time);
        std::ranges::for_each(stance, checkChannel, &Stance::value_type::first);
        move(stance, "");
    }

    // The element's own transform goes last and so acts first, inside the placement, the pose and
    // the keys.
    if (!transform.empty())
        node.set("transform", transform + node.get("transform"));
    if (opacity != 1)
        node.set("opacity", toText(opacity * node.number("opacity", 1)));
    return opacity > 0;
}

std::string Painter::drawContent(const Element& source, Element node, const Scope& scope)
{
    // Taken out at the start so that it never ends up in the SVG, whichever branch follows.
    const std::optional<std::string> cel = node.take("cel");
    if (node.name == "use")
        return drawUse(source, std::move(node), scope);
    if (node.name == "slot")
        return wrap(asGroup(node), drawSlot(source, node.require("name"), scope));
    if (isEffectLayer(node.name)) {
        const Element group = takeGroupAttributes(node);
        return wrap(group, drawEffectLayer({source, node, scope, *this}));
    }
    if (contains(SHAPES, node.name)) {
        if (scope.inherited.outline) {
            thicken(node, scope.inherited);
        } else if (cel && scope.inherited.fill && node.name != "text") {
            // Shading turns the shape into several layers, so its transform, opacity and the like
            // go to the group and act on them as one.
            const Element group = takeGroupAttributes(node);
            return wrap(group, drawCelShaded(std::move(node), *cel, *scope.inherited.fill, *this));
        }
    } else if (!contains(OTHER_SVG, node.name) && !node.name.starts_with("fe")) {
        throw Fault(concat("unknown element <", node.name, '>'));
    }
    return wrap(node, drawChildren(source, scope));
}

std::string Painter::drawUse(const Element& use, Element node, const Scope& scope)
{
    const std::string id = idOf(node.has("xlink:href") ? *node.take("xlink:href") : node.require("href"));
    const Element& target = scope.borrower().borrow({Library::Need::DEFINITION, use.place.file, id});
    // Lives on the stack and is linked by pointer, so everything that may look for slots has to be
    // drawn before this method returns.
    const Scope::Caller caller{&use, scope.inherited.caller};
    Scope inner = scope.inner();
    inner.inherited.caller = &caller;
    const bool isWhole = target.name == "symbol" || isDrawnItem(target);
    if (isDrawnItem(target))
        within(target.place, [&] { bindSize(target, inner); });
    // Bound after the target's own size, which they override, and before its defaults are read, so
    // that those can compute with the final `w` and `h`.
    for (const auto& [attribute, variable] : {std::pair{"width", "w"}, {"height", "h"}}) {
        if (const auto length = node.take(attribute))
            inner.bind(variable, *length);
    }
    if (node.has("x") || node.has("y"))
        node.set("transform",
                 concat(node.get("transform"), " translate(", node.number("x"), ' ', node.number("y"), ')'));
    for (const char* spent : {"href", "x", "y"})
        node.take(spent);
    node.name = "g";
    if (!isWhole)
        return wrap(node, draw(target, inner));

    return wrap(node, within(target.place, [&] {
                    inner.letDefaults(target.get("let"));
                    bindPlanDefaults(target, inner);
                    Scope body = inner.inner();
                    return drawNode(target, asGroup(target), body);
                }));
}

// Searches the uses from the nearest outwards, and the first with a child for this slot fills it.
// The slot's own children are the fallback.
std::string Painter::drawSlot(const Element& slot, const std::string& name, const Scope& scope)
{
    for (const Scope::Caller* caller = scope.inherited.caller; caller; caller = caller->outer) {
        Scope inner = scope.inner();
        // Slots within the filling belong to the uses further out. Left at this caller, a slot of
        // the same name in the filling would be filled with itself without end.
        inner.inherited.caller = caller->outer;
        std::optional<std::string> svg;
        for (const Element& child : caller->use->children) {
            // The value is set even when the child draws nothing, so a child whose `if` is 0
            // empties the slot instead of bringing back the fallback.
            if (child.get("slot") == name)
                svg = svg.value_or("") + draw(child, inner);
        }
        if (svg)
            return *svg;
    }
    return drawChildren(slot, scope);
}

} // namespace baker
