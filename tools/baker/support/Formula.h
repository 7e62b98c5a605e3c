#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

/// Gives the number or word that a variable holds, if there is such a variable.
using Variables = std::function<std::optional<std::string>(std::string_view name)>;

/// The text with each {formula} replaced by its result. Throws a fault when one is malformed.
std::string fillFormulas(std::string_view text, const Variables& variables);

} // namespace baker
