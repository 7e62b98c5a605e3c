// What libFuzzer calls. It passes over options that begin with two dashes, which leaves those to us.

#include "tests/fuzz/Target.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

std::unique_ptr<fuzz::Target> g_target;

// Returns what follows the prefix in the first argument that starts with it, so "--target=save"
// gives "save". An option that is absent and one given without a value both come back as an empty
// string.
std::string findOption(int argc, char** argv, std::string_view prefix)
{
    for (int index = 1; index < argc; ++index) {
        if (std::string_view(argv[index]).starts_with(prefix))
            return argv[index] + prefix.size();
    }
    return {};
}

void writeSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    int number = 0;
    // The numbers start at 1, and a second run writes over the files of the first.
    for (const std::string& seed : g_target->seeds())
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::string name = findOption(*argc, *argv, "--target=");
    // An absent or unknown name matches no entry and leaves the pointer null, which leads to the
    // usage text below.
    for (const fuzz::NamedTarget& target : fuzz::TARGETS) {
        if (name == target.name)
            g_target = target.make();
    }
    if (!g_target) {
        std::cerr << "Usage: stonewheel-fuzzer --target=NAME [--write-seeds=FOLDER] [libFuzzer's options]\nTargets:";
        for (const fuzz::NamedTarget& target : fuzz::TARGETS)
            std::cerr << ' ' << target.name;
        std::cerr << '\n';
        std::exit(EXIT_FAILURE);
    }
    // Before the statics that the target relies on are destroyed.
    std::atexit([] { g_target.reset(); });
    if (const std::string folder = findOption(*argc, *argv, "--write-seeds="); !folder.empty())
        writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The string is built from a pair of pointers, so zero bytes in the input are kept.
    g_target->feed({data, data + size});
    return 0;
}
