/*
 * Runs the text commands that drive the game through a Pilot. A line is split into words, the
 * first is looked up in COMMANDS, and the rest are counted against the entry's usage text before
 * its function runs. What cannot be done is thrown as a Failure. The same table yields the help
 * text, so a new command needs only an entry there.
 */
#include "tools/pilot/Commands.h"

#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "runtime/core/Clock.h"
#include "runtime/render/Image.h"
#include "tools/pilot/Arguments.h"
#include "tools/pilot/Dump.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/campaign/Campaign.h"
#include "tools/pilot/monkey/Monkey.h"
#include "tools/pilot/monkey/Veteran.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace pilot {
namespace {

constexpr double DEFAULT_UNTIL_SECONDS = 60;
constexpr int HELP_COLUMN = 36;

// The phase is a template argument because Command::run is a plain function pointer and cannot
// carry a value along. Down, move and up are thus three functions.
template <rt::TouchPhase phase>
void finger(Pilot& pilot, const Arguments& arguments)
{
    pilot.touch(phase, {{0, arguments.point(0)}});
}

void pinch(Pilot& pilot, const Arguments& arguments)
{
    pilot.pinch(arguments.point(0), arguments.amount(2), arguments.amount(3));
}

// Looks at the screen once and does not wait, so a script must first let the game reach the scene
// that shows the sprite.
void tapSprite(Pilot& pilot, const Arguments& arguments)
{
    const Screen screen = pilot.screen();
    const Screen::Item* sprite = screen.findSprite(arguments.word(0));
    if (!sprite)
        throw Failure("no such sprite is visible in \"" + pilot.state() + "\"");
    pilot.tap(sprite->box.centre());
}

void until(Pilot& pilot, const Arguments& arguments)
{
    // "until st_mainmap 5" gives up after 5 seconds, and "until st_mainmap" after 60.
    const double seconds = arguments.count() > 1 ? arguments.amount(1) : DEFAULT_UNTIL_SECONDS;
    if (!pilot.waitUntil([&] { return pilot.state() == arguments.word(0); }, seconds))
        throw Failure("the state is still \"" + pilot.state() + "\"");
    // A state is named when its scene is made, and has laid itself out one frame later.
    pilot.step();
}

void stage(Pilot& pilot, const Arguments& arguments)
{
    const int region = arguments.integer(1);
    const qnStageManager* stages = qnStageManager::getInstance();
    // An unknown id is recognised by the empty id in the data returned for it. The manager is
    // checked first, as it may not exist before the tables are loaded.
    if (!stages || stages->getStageData(arguments.word(0)).id.empty())
        throw Failure("there is no such stage, or the tables are not loaded yet");
    qnGame::getInstance()->startStage(arguments.word(0), region);
    pilot.step();
}

void campaign(Pilot& pilot, const Arguments& arguments)
{
    // Without arguments the bot plays up to the last region of episode 2 with no handicap.
    // Arguments go by position, so a handicap can be given only after a region.
    playCampaign(pilot, arguments.count() > 0 ? arguments.integer(0) : EPISODE_2_LAST_REGION,
                 arguments.count() > 1 ? getHandicap(arguments.word(1)) : Handicap::None);
}

void veteran(Pilot& pilot, const Arguments& arguments)
{
    pilot.waitUntil([&] { return pilot.state() != StateName::LOADING; }, DEFAULT_UNTIL_SECONDS);
    // The save must be made before the restart, because it is the relaunched game that takes it
    // up.
    makeVeteranSave(arguments.integer(0));
    pilot.restart();
}

void shot(Pilot& pilot, const Arguments& arguments)
{
    if (!pilot.capture().savePng(arguments.word(0)))
        throw Failure("cannot write the picture");
}

struct Command {
    std::string_view name;
    /// One word for each argument; one in brackets may be left out.
    std::string_view arguments;
    std::string_view help;
    void (*run)(Pilot&, const Arguments&);

    std::string usage() const { return std::string(name) + (arguments.empty() ? "" : " ") + std::string(arguments); }

    // Reads the limits from the usage text: "STATE [SECONDS]" has one space and one bracket, so it
    // takes 1 or 2 words. Placeholders must therefore be parted by single spaces and hold none
    // themselves. The optional ones are added to the count, not taken from the most, so nothing
    // can fall below zero.
    bool takes(std::size_t count) const
    {
        const std::size_t most = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
        return count <= most && count + std::ranges::count(arguments, '[') >= most;
    }
};

// The second text of an entry is not just help: takes() counts its words and brackets, so it must
// match what the function reads.
const Command COMMANDS[] = {
    {"wait", "SECONDS", "Let the game run", [](Pilot& pilot, const Arguments& a) { pilot.wait(a.amount(0)); }},
    {"until", "STATE [SECONDS]", "Run until a state such as st_mainmap, or fail (after 60 s)", until},
    {"tap", "X Y", "Tap a point", [](Pilot& pilot, const Arguments& a) { pilot.tap(a.point(0)); }},
    {"tap-sprite", "ID", "Tap the front-most visible sprite of that id or file name, or fail", tapSprite},
    {"down", "X Y", "Put the finger down", finger<rt::TouchPhase::Began>},
    {"move", "X Y", "Move the finger", finger<rt::TouchPhase::Moved>},
    {"up", "X Y", "Lift the finger", finger<rt::TouchPhase::Ended>},
    {"pinch", "X Y FROM TO", "Take two fingers about a point from one gap to another", pinch},
    {"back", "", "Press the back key", [](Pilot& pilot, const Arguments&) { pilot.pressBack(); }},
    {"background", "", "Send the game to the background",
     [](Pilot& pilot, const Arguments&) { pilot.session().setInBackground(true); }},
    {"foreground", "", "Bring it back", [](Pilot& pilot, const Arguments&) { pilot.session().setInBackground(false); }},
    {"restart", "", "End the game and launch it again on the same save",
     [](Pilot& pilot, const Arguments&) { pilot.restart(); }},
    {"clock", "SECONDS", "Move the wall clock, either way",
     [](Pilot&, const Arguments& a) { rt::Clock::advance(a.number(0)); }},
    {"stage", "STAGE_ID REGION", "Start that stage through the hub", stage},
    {"campaign", "[LAST_REGION] [HANDICAP]", "Let the bot play, and print a line of JSON for each battle", campaign},
    {"shot", "FILE.png", "Save a picture of the screen", shot},
    {"veteran", "REGIONS", "Restart on the save of a rich player who has cleared so many regions", veteran},
    {"monkey", "SECONDS", "Give random input, and print where it led as one line of JSON",
     [](Pilot& pilot, const Arguments& a) { playMonkey(pilot, a.amount(0)); }},
    {"dump", "", "Print the state and what is visible as one line of JSON",
     [](Pilot& pilot, const Arguments&) { pilot.output() << dump(pilot) << std::endl; }},
};

} // namespace

void runCommand(Pilot& pilot, const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream text(line);
    // A word that starts with '#' ends the line, so "tap 10 20 # door" gives three words. There is
    // no quoting, and a file name with a space would count as two arguments.
    for (std::string word; text >> word && !word.starts_with('#');)
        words.push_back(word);
    if (words.empty())
        return;

    const Command* command = std::ranges::find(COMMANDS, words.front(), &Command::name);
    if (command == std::end(COMMANDS))
        throw Failure("there is no such command");
    const Arguments arguments({words.begin() + 1, words.end()});
    // Checked before the run, so that the functions can read their required words by index without
    // counting them again.
    if (!command->takes(arguments.count()))
        throw Failure("expected \"" + command->usage() + "\"");
    command->run(pilot, arguments);
}

std::string describeCommands()
{
    std::ostringstream text;
    for (const Command& command : COMMANDS)
        text << "\n  " << std::left << std::setw(HELP_COLUMN) << command.usage() << command.help;
    return text.str();
}

} // namespace pilot
