/*
 * Reads the command line, sets the language of the device and runs one script of commands, from a
 * file or from standard input, with the output going to standard output.
 */
#include "platform/desktop/CommandLine.h"
#include "tools/pilot/Commands.h"
#include "tools/pilot/Pilot.h"

#include <fstream>

namespace {

// The keys are also the values that --lang accepts, so the lookup after parsing finds its entry.
// The default must stay among them.
const std::map<std::string, desktop::Locale> LOCALES{{"en", {"en", "US"}}, {"ko", {"ko", "KR"}}};

void runScript(const pilot::Options& options, const std::string& path)
{
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        // Some systems open a directory as if it were a file and fail only on reading, hence the
        // second test.
        if (!file || std::filesystem::is_directory(path))
            throw pilot::Failure("Cannot read the script " + path + ".");
    }
    // For "-" the file was never opened, and that selects standard input.
    pilot::Pilot(options, std::cout).run(file.is_open() ? file : std::cin);
}

} // namespace

int main(int argc, char** argv)
{
    pilot::Options options;
    std::string language = "en";
    std::string script;

    CLI::App parser("Plays Stonewheel from a script, with no display and on a virtual clock.", "stonewheel-pilot");
    desktop::addCommonOptions(parser, options.host, options.size, "a fresh temporary one");
    parser.add_option("--seed", options.seed, "Seed of all chance (default: 1)");
    parser.add_option("--lang", language, "Language of the device (default: en)")->check(CLI::IsMember(LOCALES));
    parser.add_flag("--lenient", options.lenient, "Go on when the game asks for something that the pack lacks");
    parser.add_option("SCRIPT", script, "File of commands, or - for standard input")->required();
    parser.footer("Commands, one a line, in window points with y up; # starts a comment:" + pilot::describeCommands());

    return desktop::parseAndRun(parser, argc, argv, [&] {
        options.host.locale = LOCALES.at(language);
        runScript(options, script);
    });
}
