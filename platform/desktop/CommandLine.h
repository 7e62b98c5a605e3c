#pragma once

#include "platform/desktop/host/DesktopHost.h"
#include "platform/desktop/host/StartFailure.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

// What the command lines of the game and the pilot share. It is all inline because the parser is slow to compile:
// only the two main files pay for it.

namespace desktop {

constexpr int MIN_WINDOW_SIDE = 240;
constexpr int MAX_WINDOW_SIDE = 8192;

inline rt::Vec2 parseWindowSize(std::string_view text)
{
    const auto side = [](std::string_view digits) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, value).ptr != end || value < MIN_WINDOW_SIDE || value > MAX_WINDOW_SIDE)
            throw CLI::ValidationError("--size", "expected WxH, such as 1280x720, with each side from " +
                                                     std::to_string(MIN_WINDOW_SIDE) + " to " +
                                                     std::to_string(MAX_WINDOW_SIDE));
        return value;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

inline void addCommonOptions(CLI::App& parser, HostSettings& host, rt::Vec2& size, const std::string& defaultDataFolder)
{
    const auto setSize = [&size](const std::string& text) { size = parseWindowSize(text); };
    const auto checkAddress = [](const std::string& address) -> std::string {
        const bool valid = address.empty() || address.starts_with("http://") || address.starts_with("https://");
        return valid ? "" : "expected an address that begins with http:// or https://";
    };

    parser.set_version_flag("--version", parser.get_name() + " " STONEWHEEL_VERSION);
    parser.add_option_function<std::string>("--size", setSize, "Size of the picture (default: 1280x720)")
        ->type_name("WxH");
    parser.add_option("--data-dir", host.dataFolder, "Folder for the save (default: " + defaultDataFolder + ")")
        ->type_name("DIR");
    parser
        .add_option("--assets", host.assetFolder, "Folder of the baked assets (default: ../assets, from the program)")
        ->type_name("DIR");
    parser.add_option("--server", host.serverAddress, "Base address of the server (default: none; nothing is sent)")
        ->type_name("URL")
        ->check(checkAddress);
    parser.add_flag_callback(
        "--verbose", [] { rt::setLogThreshold(rt::LogPriority::Debug); }, "Write the debug log, analytics included");
}

/// Reads the command line and runs the program. A failure of either is told on standard error and in the exit code, and
/// a failed start then to the player as well, when there is a way to.
inline int parseAndRun(CLI::App& parser, int argc, char** argv, const std::function<void()>& program,
                       const std::function<void(const StartFailure&)>& tellPlayer = {})
{
    try {
        parser.parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        if (const auto* failure = dynamic_cast<const StartFailure*>(&error); failure && tellPlayer)
            tellPlayer(*failure);
        return EXIT_FAILURE;
    }
}

} // namespace desktop
