/*
 * Reads numbers and flags from text, and trims, converts or shortens it, without state or
 * exceptions of its own for malformed input.
 */
#include "engine/util/qnStringHelper.h"

#include "engine/util/qnNumbers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr int DECIMAL = 10;

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

int qnStringHelper::parseInt(const std::string& text)
{
    // Both strtoll and the truncation stop at their limits, so 3000000000 gives the largest int.
    return truncateToInt(std::strtoll(text.c_str(), nullptr, DECIMAL));
}

float qnStringHelper::parseFloat(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

bool qnStringHelper::parseBool(std::string_view text)
{
    // The unsigned parameter matters: tolower is undefined for negative char values other than
    // EOF.
    return std::ranges::equal(text, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

bool qnStringHelper::isNumber(const std::string& text)
{
    // strtod alone would also take "inf", "nan" and hexadecimal numbers.
    if (text.empty() || text.find_first_not_of(" \t\n\v\f\r+-.0123456789eE") != std::string::npos)
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // Text without a number, such as "-" or a lone space, leaves the end at its start, which is
    // not the closing zero.
    return *end == '\0';
}

std::string qnStringHelper::trim(std::string_view text, std::string_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string qnStringHelper::barsToLineBreaks(std::string_view text)
{
    std::string converted(text);
    std::ranges::replace(converted, '|', '\n');
    return converted;
}

std::string_view qnStringHelper::cutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // This looks at the first byte to be dropped. Cutting "aé", three bytes, to 2 finds the second
    // half of "é" there and steps back to 1, leaving "a".
    while (maxBytes > 0 && isUtf8Continuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}
