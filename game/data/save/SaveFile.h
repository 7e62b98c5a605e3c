#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

/// Whole files of the writable folder.
namespace SaveFile {

/// A file, and the sizes that a readable one can have.
struct Shape {
    std::string name;
    std::size_t smallest = 0;
    std::size_t largest = std::numeric_limits<std::size_t>::max();
    /// What makes bytes of a readable size unusable all the same, or nothing when they are usable. Without it, any are.
    std::optional<std::string> (*findFault)(const std::string& bytes) = nullptr;
};

/// Nothing when the file is missing, is no regular file, is shorter or longer than it can be, or has a fault.
std::optional<std::string> read(const Shape& file);

/// Where replace writes the new content before it takes the file's name.
std::string draftOf(const std::string& name);
/// Where replace keeps what the file held before.
std::string previousOf(const std::string& name);

/// Writes a new draft beside the file, flushes it to disk, keeps the file as its previous one and renames the draft,
/// so that a kill or a full disk at any point leaves the old content or the new one, whole, under one of the two names.
/// A file in place that cannot be read, or has a fault, is not kept: it would take the place of a previous one that may
/// be good. A failure is logged, and its reason given.
std::error_code replace(const Shape& file, const std::string& bytes);

/// Gives an unusable file a name that nothing writes to, and logs it. The new name, or the reason why it failed.
struct MovedAside {
    std::string name;
    std::error_code error;
};
MovedAside moveAside(const std::string& name);

/// Enciphers or deciphers with the build setting STONEWHEEL_SAVE_KEY.
std::string applyKey(std::string bytes);

} // namespace SaveFile
