/*
 * Builds a twin of the baked pack in which one file is damaged. The constructor walks the pack,
 * links every file but the named one, then reads that one from the pack and writes its emptied,
 * halved or random bytes as a new file.
 */
#include "tests/play/DamagedCopy.h"

#include "platform/desktop/host/Environment.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string damage(const std::string& bytes, Harm harm, const std::string& file)
{
    switch (harm) {
    case Harm::Emptied:
        return {};
    case Harm::Cut:
        return bytes.substr(0, bytes.size() / 2);
    case Harm::Noise:
        break;
    }
    // The seed comes from the name, so of the file's bytes only their number shapes the noise.
    std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(file)));
    std::string noise(bytes.size(), '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    return noise;
}

} // namespace

std::string harmName(Harm harm)
{
    constexpr const char* NAMES[] = {"Emptied", "Cut", "Noise"};
    return NAMES[static_cast<int>(harm)];
}

DamagedCopy::DamagedCopy(const std::string& file, Harm harm)
{
    const fs::path pack = bakedPack();
    fs::create_directory(root());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pack)) {
        const fs::path copy = root() / fs::relative(entry.path(), pack);
        std::error_code error;
        // A folder is listed before its contents, so each parent exists in time. The damaged file
        // must not be linked, as writing through a hard link would change the pack itself.
        if (entry.is_directory())
            fs::create_directory(copy);
        else if (entry.path() != pack / file && (fs::create_hard_link(entry.path(), copy, error), error))
            fs::copy_file(entry.path(), copy);
    }
    std::ifstream original(pack / file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(original), {}};
    // A file that is absent and one that is already empty both end here.
    if (bytes.empty())
        throw std::runtime_error("the pack has no " + file);
    std::ofstream(root() / file, std::ios::binary) << damage(bytes, harm, file);
}

fs::path DamagedCopy::bakedPack()
{
    return desktop::defaultAssetFolder();
}
