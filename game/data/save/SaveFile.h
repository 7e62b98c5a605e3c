#pragma once

#include <optional>
#include <string>

/// Whole files of the writable folder.
namespace SaveFile {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> read(const std::string& name);

/// Writes beside the file, flushes to disk and renames, so that a kill or a full disk at any point leaves the old
/// content or the new one, whole. A failure is logged.
bool replace(const std::string& name, const std::string& bytes);

/// Gives an unusable file a name that nothing writes to, and logs it.
bool moveAside(const std::string& name);

/// Enciphers or deciphers with the build setting STONEWHEEL_SAVE_KEY.
std::string applyKey(std::string bytes);

} // namespace SaveFile
