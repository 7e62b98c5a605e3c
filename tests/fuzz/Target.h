#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

/// One loader of the game, with enough of its users to show what it makes of any bytes. There is one at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs, for the fuzzer to damage.
    virtual std::vector<std::string> seeds() = 0;
    /// Loads an input and uses the result. True when the loader took something from it.
    virtual bool feed(const std::string& input) = 0;
};

std::unique_ptr<Target> makeSaveTarget();
std::unique_ptr<Target> makeTableTarget();
std::unique_ptr<Target> makeServerTarget();
std::unique_ptr<Target> makeResourceTarget();
std::unique_ptr<Target> makeMapTarget();
std::unique_ptr<Target> makeCutSceneTarget();

struct NamedTarget {
    const char* name;
    std::unique_ptr<Target> (*make)();
};

inline constexpr NamedTarget TARGETS[] = {
    {"save", makeSaveTarget},         {"table", makeTableTarget}, {"server", makeServerTarget},
    {"resource", makeResourceTarget}, {"map", makeMapTarget},     {"cutscene", makeCutSceneTarget},
};

/// The contents of a folder's files with that extension, in the order of their names. A missing folder has none.
std::vector<std::string> readFiles(const std::filesystem::path& folder, std::string_view extension);
/// Likewise, of a folder of the baked pack.
std::vector<std::string> readBakedFiles(const std::string& folder, std::string_view extension);

} // namespace fuzz
