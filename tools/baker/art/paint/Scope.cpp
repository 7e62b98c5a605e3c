/*
 * Holds variables as a chain of scopes, each pointing to the one it was made from, and computes
 * text and colours from them. Lookups go from the newest binding outwards, so inner names hide
 * outer ones. Text and colours are found separately, and one name may stand for both. Inherited
 * state is copied into each inner scope, so a change there stays within that branch of the
 * drawing.
 */
#include "tools/baker/art/paint/Scope.h"

#include "tools/baker/support/Formula.h"

#include <span>

namespace baker {
namespace {

// Counts scopes, not uses: a nested use of a symbol takes at least three, for the element, its
// parameters and its body.
constexpr int MAX_DEPTH = 300;

std::pair<std::string, std::string> splitAtColon(const std::string& entry)
{
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos)
        throw Fault("expected name:value, not " + quote(entry));
    return {trim(entry.substr(0, colon)), entry.substr(colon + 1)};
}

/// The values of "0..4" or of "red,blue".
Words listValues(const std::string& list)
{
    const std::size_t dots = list.find("..");
    if (dots == std::string::npos)
        return split(list, ',');
    return countThrough(toNumber(trim(list.substr(0, dots))), toNumber(trim(list.substr(dots + 2))));
}

} // namespace

Scope Scope::inner() const
{
    Scope scope(*m_borrower);
    scope.m_outer = this;
    scope.inherited = inherited;
    if (++scope.inherited.depth > MAX_DEPTH)
        throw Fault("a drawing uses itself");
    return scope;
}

void Scope::bind(std::string name, std::string value)
{
    m_bindings.push_back({std::move(name), std::move(value)});
}

void Scope::bind(std::string name, const Tones& tones)
{
    m_bindings.push_back({std::move(name), tones});
}

// Formulas are filled first, and the result decides the kind: what reads as a colour is kept with
// all its tones, anything else as text.
Scope::Binding Scope::readBinding(const std::string& entry) const
{
    auto [name, formula] = splitAtColon(entry);
    std::string value = fill(formula);
    if (const auto tones = findTones(value))
        return {std::move(name), *tones};
    return {std::move(name), std::move(value)};
}

// Entries are bound one by one, so a later one can use an earlier: "a:8 b:{a/2}" makes b 4.
void Scope::let(std::string_view list)
{
    for (const std::string& entry : splitWords(list))
        m_bindings.push_back(readBinding(entry));
}

void Scope::letDefaults(std::string_view list)
{
    for (const std::string& entry : splitWords(list)) {
        Binding binding = readBinding(entry);
        // Only a value of the same kind as the default counts as given, so text does not replace a
        // colour.
        const Binding* given = findBinding(binding.name, std::holds_alternative<Tones>(binding.value));
        if (given && !given->isParameter) {
            const auto isGiven = [&](const Binding& other) { return &other == given; };
            // A value set directly in the scope around, such as by the `let` of a use, is taken
            // over as a parameter. A symbol nested deeper then falls back to its own default for
            // that name. Values from elsewhere stay as they are and reach the nested symbols too.
            if (!m_outer || std::ranges::none_of(m_outer->m_bindings, isGiven) || !inherited.caller)
                continue;
            binding = *given;
        }
        binding.isParameter = true;
        m_bindings.push_back(std::move(binding));
    }
}

const Scope::Binding* Scope::findBinding(std::string_view name, bool isColor) const
{
    for (auto binding = m_bindings.rbegin(); binding != m_bindings.rend(); ++binding) {
        if (binding->name == name && std::holds_alternative<Tones>(binding->value) == isColor)
            return &*binding;
    }
    return m_outer ? m_outer->findBinding(name, isColor) : nullptr;
}

void Scope::forEach(const Element& element, const std::function<void(Scope&)>& visit) const
{
    within(element.place, [&] {
        const std::string* loop = element.find("for");
        if (!loop) {
            Scope scope = inner();
            visit(scope);
            return;
        }
        const auto [name, list] = splitAtColon(fill(*loop));
        int index = 0;
        for (const std::string& value : listValues(list)) {
            Scope scope = inner();
            // Bound as text even when it names a colour, so a drawing has to write {c} and not @c
            // for a loop over c.
            scope.bind(name, value);
            scope.bind(name + "_index", toText(index++));
            visit(scope);
        }
    });
}

std::string Scope::fill(std::string_view text) const
{
    // Bindings come before the built-in names, so a variable called `t` hides the time.
    return fillFormulas(text, [this](std::string_view name) -> std::optional<std::string> {
        if (const Binding* binding = findBinding(name, false))
            return std::get<std::string>(binding->value);
        if (name == "t")
            return toText(inherited.time);
        if (name == "f")
            return toText(inherited.frame);
        if (name == "state")
            return inherited.state;
        return std::nullopt;
    });
}

std::string Scope::resolve(std::string_view text) const
{
    std::string resolved = fill(text);
    for (std::size_t start; (start = resolved.find('@')) != std::string::npos;) {
        // With no delimiter left the length runs past the end, which replace and substr cut to the
        // rest of the text. A name after @ gives tones or throws, so the result is never empty.
        const std::size_t length = resolved.find_first_of(" ;,)\n", start) - start;
        resolved.replace(start, length, findTones(resolved.substr(start, length))->base.hex());
    }
    return resolved;
}

std::optional<Tones> Scope::findTones(std::string_view paint) const
{
    if (!paint.starts_with('@')) {
        const auto color = Color::tryParse(paint);
        return color ? std::optional(Tones::derive(*color)) : std::nullopt;
    }
    const Words parts = split(paint.substr(1), '.');
    Tones tones;
    // A bound colour hides the palette entry of the same name.
    if (const Binding* binding = findBinding(parts.front(), true)) {
        tones = std::get<Tones>(binding->value);
    } else {
        const Element& color = m_borrower->borrow({Library::Need::COLOR, "", parts.front()});
        tones = {Color::parse(color.get("base")), Color::parse(color.get("dark")), Color::parse(color.get("light"))};
    }
    // Tones can be chained, so "@red.dark.dark" is darkened twice.
    for (const std::string& tone : std::span(parts).subspan(1)) {
        if (tone != "dark" && tone != "light")
            throw Fault("unknown tone in " + quote(paint));
        tones = tone == "dark" ? tones.darker() : tones.lighter();
    }
    return tones;
}

} // namespace baker
