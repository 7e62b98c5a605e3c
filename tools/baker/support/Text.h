#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Words = std::vector<std::string>;

std::string trim(std::string_view text);

/// The trimmed pieces between the separators, empty ones too. A separator inside braces does not count.
Words split(std::string_view text, char separator);

/// The pieces between blanks. A blank inside braces does not count.
Words splitWords(std::string_view text);

/// The trimmed lines.
Words splitLines(std::string_view text);

std::string join(const Words& words, std::string_view separator);

std::optional<double> tryNumber(std::string_view text);

/// Throws a fault when the text is no number.
double toNumber(std::string_view text);

/// The numbers of a list separated by blanks or commas.
std::vector<double> toNumbers(std::string_view text);

/// The shortest text of a number, to four decimals.
std::string toText(double number);

/// The text in quotes, for a message.
std::string quote(std::string_view text);

template <typename Range>
bool contains(const Range& words, std::string_view word)
{
    return std::ranges::find(words, word) != std::ranges::end(words);
}

/// Joins texts and numbers into one text.
template <typename... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>)
            text += toText(static_cast<double>(piece));
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

/// The numbers from the first up to the last, one apart.
Words countThrough(double first, double last);

} // namespace baker
