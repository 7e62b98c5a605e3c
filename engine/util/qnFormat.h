#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// The longest text that `formatText` gives, in bytes: what fits into 1,024 with a closing zero.
inline constexpr std::size_t MAX_FORMATTED_BYTES = 1023;

/// One argument of `formatText`: an integer, a real or a text.
struct qnFormatArgument {
    qnFormatArgument(std::integral auto integer) : value(static_cast<std::int64_t>(integer)) {}
    qnFormatArgument(std::floating_point auto real) : value(static_cast<double>(real)) {}
    qnFormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string formatTextWith(std::string_view pattern, std::initializer_list<qnFormatArgument> arguments);

/// Fills the printf-style placeholders of a text that comes from a table, whatever that text holds.
///
/// Integer placeholders take the integers in order, real placeholders the reals and "%s" the texts. A placeholder
/// that is left without an argument gives nothing, and a "%" that starts no placeholder stands for itself.
template <typename... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments)
{
    return formatTextWith(pattern, {qnFormatArgument(arguments)...});
}
