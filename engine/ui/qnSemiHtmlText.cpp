/*
 * Splits markup into runs and appends each in the style that holds at that point.
 * setSemiHtmlText() cuts at a "<" and hands the rest to applyTag(), which changes the colour, adds
 * a break or gives the text back, and the loop goes on with what is returned. initDefaultSetting()
 * must come first, since it supplies the font, size and default colour.
 */
#include "engine/ui/qnSemiHtmlText.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr std::string_view COLOR_TAG = "color";
constexpr std::string_view LINE_BREAK_TAG = "br";
constexpr float OUTLINE_WIDTH = 1;
constexpr int HEXADECIMAL = 16;

/// "RRGGBBAA", with or without "0x" in front.
rt::Color parseColor(std::string_view text)
{
    // Copied because strtoull needs a terminating zero. "FF8000FF" gives red 255, green 128, blue
    // 0 and alpha 255; text that does not start with a hexadecimal number gives 0 for all four.
    const unsigned long long value = std::strtoull(std::string(text).c_str(), nullptr, HEXADECIMAL);
    const auto byte = [value](int index) { return static_cast<std::uint8_t>(value >> (CHAR_BIT * index)); };
    return {byte(3), byte(2), byte(1), byte(0)};
}

} // namespace

void qnSemiHtmlText::initDefaultSetting(const std::string& font, const qnColorF& color, int fontSize,
                                        CVector2<float> box, bool outline, const qnColorF& outlineColor)
{
    m_defaultColor = color.toBytes();
    m_style = {.font = font,
               .size = static_cast<float>(fontSize),
               .outlineWidth = outline ? OUTLINE_WIDTH : 0,
               .outlineColor = outlineColor.toBytes()};
    setDimensions(box);
    setAnchorPoint(rt::ANCHOR_TOP_LEFT);
}

void qnSemiHtmlText::setSemiHtmlText(std::string_view text)
{
    m_style.color = m_defaultColor;
    while (!text.empty()) {
        const std::size_t tagStart = text.find('<');
        // A tag at the very start has no text before it, and createWithSet would turn the empty
        // piece into a line break.
        if (tagStart != 0)
            createWithSet(text.substr(0, tagStart));
        if (tagStart == std::string_view::npos)
            return;
        text = applyTag(text.substr(tagStart + 1));
    }
}

void qnSemiHtmlText::createWithSet(std::string_view text)
{
    append(std::string(text.empty() ? "\n" : text), m_style);
}

std::string_view qnSemiHtmlText::applyTag(std::string_view text)
{
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos)
        return text;
    std::string_view tag = text.substr(0, end);
    const bool closing = tag.starts_with('/');
    if (closing)
        tag.remove_prefix(1);

    // Only the start of the name is compared, so "br/" breaks the line too. Colours do not nest: a
    // closing tag returns to the default, not to the colour before.
    if (tag.starts_with(COLOR_TAG)) {
        if (closing)
            m_style.color = m_defaultColor;
        else if (const std::size_t equals = tag.find('='); equals != std::string_view::npos)
            m_style.color = parseColor(tag.substr(equals + 1));
    } else if (tag.starts_with(LINE_BREAK_TAG)) {
        createWithSet("");
    } else {
        // The rest is scanned again, so in "1 < 2<br>" the break still works.
        return text;
    }
    return text.substr(end + 1);
}
