#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// Nothing when the path is not a readable regular file.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so a failure leaves the earlier content. True on success.
bool replaceWholeFile(const std::filesystem::path& path, std::string_view content);

} // namespace desktop
