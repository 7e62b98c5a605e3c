/*
 * Starts the built programs through the shell and checks their exit codes, their output and the
 * files they leave. Each run writes its input to a file, redirects the standard streams to files
 * in the test's own folder, and reads two of them back into out and err, which hold the latest run
 * only.
 */
#include "platform/desktop/TempFolder.h"
#include "platform/desktop/WholeFile.h"
#include "platform/desktop/host/Folders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

using namespace testing;

namespace {

/// Runs the real programs in a fresh folder, with no display.
class CommandLine : public Test {
protected:
    /// The exit code, or -1 after a crash.
    int run(const std::string& command, const std::string& input = "")
    {
        desktop::replaceWholeFile(folder.path() / "in", input);
        // The command stands outside the quotes, so the shell splits its arguments. XDG_DATA_HOME
        // points into the folder, so that a save would appear there under home.
        const std::string line = "cd '" + folder.path().string() +
                                 "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD "
                                 "XDG_DATA_HOME=$PWD/home timeout 300 '" PROGRAM_FOLDER "'/" +
                                 command + " <in >out 2>err";
        const int status = std::system(line.c_str());
        out = desktop::readWholeFile(folder.path() / "out").value();
        err = desktop::readWholeFile(folder.path() / "err").value();
        // The shell reports a program killed by a signal as 128 plus the signal's number. Such
        // codes become -1, which fails the tests that expect a code above 0.
        return WIFEXITED(status) && WEXITSTATUS(status) < FIRST_SHELL_CODE ? WEXITSTATUS(status) : -1;
    }

    /// From here up, a code tells of a timeout, a missing program or a signal.
    static constexpr int FIRST_SHELL_CODE = 124;

    desktop::TempFolder folder;
    std::string out;
    std::string err;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay)
{
    EXPECT_EQ(run("stonewheel --version"), 0);
    EXPECT_EQ(out, "stonewheel " STONEWHEEL_VERSION "\n");
    EXPECT_EQ(run("stonewheel --help"), 0);
    EXPECT_THAT(out, HasSubstr("--fullscreen"));
    EXPECT_EQ(run("stonewheel-pilot --help"), 0);
    EXPECT_THAT(out, HasSubstr("until STATE [SECONDS]"));
}

TEST_F(CommandLine, WhatCannotStartSaysWhy)
{
    // Held until the test ends, so that the case with --data-dir taken finds the folder in use.
    const desktop::DataFolder otherCopy(folder.path() / "taken");
    // The path in/save can't be made, because run() has written in as a plain file.
    const std::pair<const char*, const char*> cases[] = {
        {"stonewheel --frobnicate", "--frobnicate"},
        {"stonewheel --size 1280", "WxH"},
        {"stonewheel --size 0x0", "WxH"},
        {"stonewheel --size 800x600x2", "WxH"},
        {"stonewheel --server example.org", "http://"},
        {"stonewheel --assets nowhere", "assets are missing from nowhere"},
        {"stonewheel --data-dir in/save", "Cannot use in/save"},
        {"stonewheel --data-dir taken", "Another copy"},
        {"stonewheel", "no display"},
        {"stonewheel-pilot", "SCRIPT"},
        {"stonewheel-pilot none.txt", "Cannot read the script"},
        {"stonewheel-pilot --lang fr -", "--lang"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_GT(run(command), 0) << command;
        EXPECT_THAT(err, HasSubstr(reason)) << command;
    }
}

TEST_F(CommandLine, ThePilotPrintsOnlyItsDumpsAndLeavesThePlayersSaveAlone)
{
    // Here the pilot opens the script by its file name; further down it reads standard input
    // through "-".
    EXPECT_EQ(run("stonewheel-pilot --verbose --size 480x320 --lang ko in", "wait 0.1\ndump\nshot a.png\n"), 0) << err;
    EXPECT_THAT(out, AllOf(StartsWith("{\"state\":"), EndsWith("}\n")));
    EXPECT_EQ(std::ranges::count(out, '\n'), 1);
    EXPECT_TRUE(exists(folder.path() / "a.png"));
    EXPECT_FALSE(exists(folder.path() / "home"));

    EXPECT_GT(run("stonewheel-pilot -", "wait 0.1\nfly away\n"), 0);
    EXPECT_THAT(err, HasSubstr("line 2"));
}

} // namespace
