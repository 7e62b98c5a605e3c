/*
 * Fills the window settings from the environment and the command line, then runs the game in a
 * window with them. A failed start is shown in a box of its own.
 */
#include "app/qnApplication.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/window/MainLoop.h"
#include "platform/desktop/window/StartFailureBox.h"

int main(int argc, char** argv)
{
    desktop::WindowSettings settings;
    // Read before the parsing, so that the failure box has a locale however early the start fails.
    settings.host.locale = desktop::Locale::fromEnvironment();

    CLI::App parser("Stonewheel, a castle-defence game on wheels.", "stonewheel");
    desktop::addCommonOptions(parser, settings.host, settings.size, "$XDG_DATA_HOME/stonewheel");
    parser.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");

    return desktop::parseAndRun(
        parser, argc, argv, [&] { desktop::runInWindow(std::make_unique<qnApplication>(), settings); },
        [&](const desktop::StartFailure& failure) {
            desktop::tellStartFailure(failure, settings.host.locale, settings.systemFont);
        });
}
