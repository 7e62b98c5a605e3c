#pragma once

#include "platform/desktop/TempFolder.h"

#include <filesystem>
#include <string>

enum class Harm { Emptied, Cut, Noise };

std::string harmName(Harm harm);

/// A copy of the baked pack with one file damaged. The other files are links to those of the pack.
class DamagedCopy {
public:
    /// @param file In the pack, such as "res/result_res.xml".
    DamagedCopy(const std::string& file, Harm harm);

    std::filesystem::path root() const { return m_folder.path() / "assets"; }

    /// The pack that the build has baked.
    static std::filesystem::path bakedPack();

private:
    desktop::TempFolder m_folder;
};
