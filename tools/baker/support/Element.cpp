/*
 * Converts between XML text and plain Element trees by way of TinyXML, and reads typed attributes
 * from them. Parsing copies the document into values that remember their file and row, so nothing
 * refers to the parser afterwards. Single numbers are read through the same checked list reader as
 * longer lists, and both forms of output share one recursive writer.
 */
#include "tools/baker/support/Element.h"

#include <tinyxml.h>

#include <cmath>

namespace baker {
namespace {

Element convert(const TiXmlElement& source, const std::string& file)
{
    Element element{.name = source.Value(), .place = {file, source.Row()}};
    for (const TiXmlAttribute* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    for (const TiXmlNode* child = source.FirstChild(); child; child = child->NextSibling()) {
        // Text becomes a child without a name. Comments and other kinds of node are dropped.
        if (child->ToElement())
            element.children.push_back(convert(*child->ToElement(), file));
        else if (child->ToText())
            element.children.push_back({.text = child->Value(), .place = {file, child->Row()}});
    }
    return element;
}

void write(const Element& element, const std::string& indent, std::string& out)
{
    if (element.name.empty()) {
        out += escapeXml(element.text);
        return;
    }
    out += element.open();
    if (element.children.empty()) {
        // The start tag ends in '>', so the slash goes in just before it.
        out.insert(out.size() - 1, "/");
        return;
    }
    // The indent carries its own line break: "\n" at the root becomes "\n  " for its children. An
    // element that starts with text passes on an empty indent, so its whole subtree stays on one
    // line and the text gains no blanks.
    const bool nested = !indent.empty() && !element.children.front().name.empty();
    for (const Element& child : element.children) {
        const std::string inner = nested ? indent + "  " : "";
        out += inner;
        write(child, inner, out);
    }
    out += concat(nested ? indent : "", "</", element.name, '>');
}

} // namespace

const std::string* Element::find(std::string_view attribute) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attribute)
            return &value;
    }
    return nullptr;
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const
{
    const std::string* value = find(attribute);
    return value ? *value : std::string(fallback);
}

const std::string& Element::require(std::string_view attribute) const
{
    if (const std::string* value = find(attribute))
        return *value;
    throw Fault(concat('<', name, "> needs ", quote(attribute)), place);
}

double Element::number(std::string_view attribute, double fallback) const
{
    // A fallback of one number makes the list exactly one long, so front() always has something to
    // return.
    return numbers(attribute, {fallback}).front();
}

int Element::integer(std::string_view attribute, int fallback) const
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(number(attribute, fallback)));
}

bool Element::flag(std::string_view attribute) const
{
    // A missing attribute is false. Any text other than these two spellings is true, even "no".
    const std::string value = get(attribute, "0");
    return value != "0" && value != "false";
}

std::vector<double> Element::numbers(std::string_view attribute, std::vector<double> fallback) const
{
    const std::string* value = find(attribute);
    if (!value)
        return fallback;
    std::vector<double> list = within(place, [&] { return toNumbers(*value); });
    // The fallback sets the expected count even when it is not used: with two numbers in it, an
    // attribute that holds three is a fault.
    if (list.size() != fallback.size())
        throw Fault(concat(quote(attribute), " takes ", fallback.size(), " number(s), not ", quote(*value)), place);
    return list;
}

void Element::set(std::string_view attribute, std::string value)
{
    // An attribute that exists keeps its position, so changing a value does not reorder the
    // written tag.
    for (auto& [key, held] : attributes) {
        if (key == attribute) {
            held = std::move(value);
            return;
        }
    }
    attributes.emplace_back(attribute, std::move(value));
}

std::optional<std::string> Element::take(std::string_view attribute)
{
    const auto found = std::ranges::find_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
    if (found == attributes.end())
        return std::nullopt;
    // The value has to be moved out first, because erasing invalidates the iterator.
    std::string value = std::move(found->second);
    attributes.erase(found);
    return value;
}

std::string Element::open() const
{
    std::string tag = '<' + name;
    for (const auto& [key, value] : attributes)
        tag.append(" ").append(key).append("=\"").append(escapeXml(value)).append("\"");
    return tag + '>';
}

std::string Element::toXml() const
{
    std::string out;
    write(*this, "", out);
    return out;
}

std::string toXmlFile(const Element& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    write(root, "\n", out);
    return out + '\n';
}

Element parseXml(const std::string& text, const std::string& file)
{
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement())
        throw Fault(concat("malformed XML: ", document.ErrorDesc()), {file, std::max(1, document.ErrorRow())});
    return convert(*document.RootElement(), file);
}

std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Quotes are escaped because open() puts attribute values between double quotes. Working
        // byte by byte is fine for UTF-8, whose longer sequences never contain these characters.
        if (c == '<')
            escaped += "&lt;";
        else if (c == '&')
            escaped += "&amp;";
        else if (c == '"')
            escaped += "&quot;";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace baker
