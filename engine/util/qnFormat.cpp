#include "engine/util/qnFormat.h"

#include "engine/util/qnStringHelper.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>

namespace {

// The space is left out of the flags, so that "50% damage" stays a sentence.
constexpr std::string_view FLAGS = "-+0#";
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view LENGTH_MODIFIERS = "hljztL";
constexpr std::string_view INTEGER_CONVERSIONS = "diuoxX";
constexpr std::string_view REAL_CONVERSIONS = "fFeEgG";
constexpr std::string_view OTHER_CONVERSIONS = "sn%";

/// A width or precision of more digits would only be cut off again.
constexpr std::size_t MAX_SIZE_DIGITS = 4;

struct Placeholder {
    std::string options; ///< The "%", the flags, the width and the precision: safe to hand to snprintf.
    char conversion;
};

bool isOneOf(char character, std::string_view set)
{
    return set.find(character) != std::string_view::npos;
}

/// Takes the leading characters that belong to the set off the text.
std::string_view take(std::string_view& text, std::string_view set)
{
    const std::string_view taken = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes a placeholder off the text that follows a "%". When there is none the text stays as it is.
std::optional<Placeholder> takePlaceholder(std::string_view& text)
{
    std::string_view rest = text;
    std::string options = "%";
    options += take(rest, FLAGS);
    options += take(rest, DIGITS).substr(0, MAX_SIZE_DIGITS);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        options += '.';
        options += take(rest, DIGITS).substr(0, MAX_SIZE_DIGITS);
    }
    take(rest, LENGTH_MODIFIERS);

    const char conversion = rest.empty() ? '\0' : rest.front();
    if (!isOneOf(conversion, INTEGER_CONVERSIONS) && !isOneOf(conversion, REAL_CONVERSIONS) &&
        !isOneOf(conversion, OTHER_CONVERSIONS))
        return std::nullopt;
    text = rest.substr(1);
    return Placeholder{options, conversion};
}

/// Hands out the arguments of one type in order.
template <typename T>
class ArgumentQueue {
public:
    explicit ArgumentQueue(std::span<const qnFormatArgument> arguments)
        : m_next(arguments.data()), m_end(m_next + arguments.size())
    {}

    const T* next()
    {
        const T* value = nullptr;
        while (!value && m_next != m_end)
            value = std::get_if<T>(&(m_next++)->value);
        return value;
    }

private:
    const qnFormatArgument* m_next;
    const qnFormatArgument* m_end;
};

template <typename Value>
std::string print(const std::string& format, Value value)
{
    // Longer than the limit, so that the final cut sees whether it falls inside a character.
    std::array<char, MAX_FORMATTED_BYTES + 2> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    return buffer.data();
}

} // namespace

std::string formatTextWith(std::string_view pattern, std::initializer_list<qnFormatArgument> arguments)
{
    ArgumentQueue<std::int64_t> integers(arguments);
    ArgumentQueue<double> reals(arguments);
    ArgumentQueue<std::string_view> texts(arguments);

    const auto fill = [&](const Placeholder& placeholder) -> std::string {
        const auto& [options, conversion] = placeholder;
        if (isOneOf(conversion, INTEGER_CONVERSIONS)) {
            const std::int64_t* integer = integers.next();
            return integer ? print(options + "ll" + conversion, static_cast<long long>(*integer)) : "";
        }
        if (isOneOf(conversion, REAL_CONVERSIONS)) {
            const double* real = reals.next();
            return real ? print(options + conversion, *real) : "";
        }
        if (conversion == 's') {
            const std::string_view* text = texts.next();
            return text ? print(options + conversion, std::string(*text).c_str()) : "";
        }
        return conversion == '%' ? "%" : "";
    };

    std::string result;
    while (!pattern.empty() && result.size() <= MAX_FORMATTED_BYTES) {
        const char character = pattern.front();
        pattern.remove_prefix(1);
        if (const auto placeholder = character == '%' ? takePlaceholder(pattern) : std::nullopt)
            result += fill(*placeholder);
        else
            result += character;
    }
    return std::string(qnStringHelper::cutUtf8(result, MAX_FORMATTED_BYTES));
}
