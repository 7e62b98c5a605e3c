#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// The user's language ("ko") and country ("KR"); either is empty when the locale names none.
struct Locale {
    std::string language;
    std::string country;

    /// From LC_ALL, LC_MESSAGES or LANG, whichever is set first.
    static Locale fromEnvironment();

    /// The host speaks Korean here, and English everywhere else.
    bool isKorean() const { return language == "ko"; }
};

/// "stonewheel" under $XDG_DATA_HOME, or under ~/.local/share. Throws a StartFailure when neither is known.
std::filesystem::path defaultDataFolder();
/// "assets" beside the folder that holds the running program.
std::filesystem::path defaultAssetFolder();
/// The operating system and the processor, such as "Linux x86_64".
std::string machineModel();

} // namespace desktop
