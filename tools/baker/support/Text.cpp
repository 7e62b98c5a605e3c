/*
 * Cuts text into trimmed pieces and turns numbers into text and back. split, splitWords and
 * toNumbers rest on splitAtAny, which ignores separators inside braces, so that a {formula} stays
 * whole. concat formats its numbers with toText, so they look the same in messages as in lists.
 */
#include "tools/baker/support/Text.h"

#include "tools/baker/support/Fault.h"

#include <charconv>
#include <cmath>

namespace baker {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int DECIMALS = 4;

Words splitAtAny(std::string_view text, std::string_view separators)
{
    // With ';' the text "a;{b;c};d" gives "a", "{b;c}" and "d". Empty text still gives one empty
    // piece, so the result has at least one entry.
    Words pieces;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '{') - (text[i] == '}');
        if (depth <= 0 && separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    pieces.push_back(trim(text.substr(start)));
    return pieces;
}

} // namespace

std::string trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

Words split(std::string_view text, char separator)
{
    return splitAtAny(text, {&separator, 1});
}

Words splitWords(std::string_view text)
{
    Words words = splitAtAny(text, BLANKS);
    std::erase(words, "");
    return words;
}

Words splitLines(std::string_view text)
{
    Words lines;
    while (!text.empty()) {
        // Without a newline find gives npos, so the minimum picks the last character and the rest
        // becomes one line. A final newline adds no empty line.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        lines.push_back(trim(text.substr(0, end)));
        text.remove_prefix(end);
    }
    return lines;
}

std::string join(const Words& words, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text.append(i > 0 ? separator : "").append(words[i]);
    return text;
}

std::optional<double> tryNumber(std::string_view text)
{
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12px" fails, and so do "" and " 5", as from_chars skips no
    // blanks.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text)
{
    if (const auto number = tryNumber(text))
        return *number;
    throw Fault(quote(text) + " is not a number");
}

std::vector<double> toNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string& word : splitAtAny(text, ", \t\r\n")) {
        if (!word.empty())
            numbers.push_back(toNumber(word));
    }
    return numbers;
}

std::string toText(double number)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed, DECIMALS);
    if (result.ec != std::errc() || !std::isfinite(number))
        throw Fault("a number is out of range, or divided by zero");
    std::string text(buffer, result.ptr);
    // 2.5 arrives as "2.5000" and is cut to "2.5". 100 arrives as "100.0000" and the cut stops at
    // the point, so its own zeros stay.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // A tiny negative such as -0.00001 has been rounded to "-0.0000" and cut to "-0".
    return text == "-0" ? "0" : text;
}

std::string quote(std::string_view text)
{
    return concat('\'', text, '\'');
}

Words countThrough(double first, double last)
{
    constexpr int LONGEST_RANGE = 10000;
    // 0 to 9999 still passes, with 10000 numbers. A last below the first gives none, and 0.5 to 2
    // gives 0.5 and 1.5.
    if (last - first >= LONGEST_RANGE)
        throw Fault(concat("a range holds at most ", LONGEST_RANGE, " numbers"));
    Words numbers;
    for (int step = 0; first + step <= last; ++step)
        numbers.push_back(toText(first + step));
    return numbers;
}

} // namespace baker
