#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// Nothing when the path is not a readable regular file of at most `largest` bytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t largest = std::numeric_limits<std::size_t>::max());

/// The font in the file; nothing when it is missing, or too large to be a font that the game needs.
std::optional<std::string> readFont(const std::filesystem::path& file);

/// Writes beside the file and renames, so a failure leaves the earlier content. True on success.
bool replaceWholeFile(const std::filesystem::path& path, std::string_view content);

} // namespace desktop
