#pragma once

#include "tools/baker/support/Fault.h"
#include "tools/baker/support/Text.h"

namespace baker {

/// An XML element as a plain value, or a run of text when it has no name.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    Place place;

    const std::string* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    std::string get(std::string_view attribute, std::string_view fallback = {}) const;

    /// Throws a fault when the attribute is missing.
    const std::string& require(std::string_view attribute) const;

    double number(std::string_view attribute, double fallback = 0) const;
    int integer(std::string_view attribute, int fallback = 0) const;
    bool flag(std::string_view attribute) const;

    /// A list of exactly as many numbers as the fallback has.
    std::vector<double> numbers(std::string_view attribute, std::vector<double> fallback) const;

    void set(std::string_view attribute, std::string value);

    /// Removes the attribute and returns what it held.
    std::optional<std::string> take(std::string_view attribute);

    /// A copy without the children.
    Element shell() const { return {.name = name, .attributes = attributes, .place = place}; }

    /// The start tag.
    std::string open() const;

    /// The whole element, with no blanks added.
    std::string toXml() const;
};

/// The root element of a document. Throws a fault when it is malformed.
Element parseXml(const std::string& text, const std::string& file);

/// The element as a whole file, for people to read too.
std::string toXmlFile(const Element& root);

std::string escapeXml(std::string_view text);

} // namespace baker
