#include "game/data/hub/qnDamagedPackNotice.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/tables/battle/qnStageManager.h"
#include "game/data/tables/qnRegionManager.h"
#include "game/scenes/qnState.h"
#include "game/scenes/result/qnGameResult.h"
#include "game/ui/windows/qnLayerTalkWindow.h"
#include "runtime/core/Log.h"
#include "runtime/render/Texture.h"
#include "runtime/widgets/Menu.h"
#include "tests/play/BattlePlayTest.h"
#include "tests/play/DamagedCopy.h"
#include "tools/pilot/monkey/Veteran.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// What a player meets on the way.
enum class Tour {
    /// The start of a new game and one battle.
    FirstBattle,
    /// Also the battles that, between them, meet every boss, relic, tune and cut-scene, and every map but the deep
    /// dungeon's.
    Campaign,
};

struct PackDamage {
    std::string file; ///< In the pack, such as "res/result_res.xml".
    Harm harm;
    Tour tour;
};

void PrintTo(const PackDamage& damaged, std::ostream* out)
{
    *out << damaged.file << ", " << harmName(damaged.harm);
}

/// A battle of the tour, fought as a player of that progress who has seen every lesson and cut-scene but its own.
struct Stop {
    int region;
    /// The cut-scene that the world map shows before it, by its index among those seen.
    std::optional<int> mapScene = std::nullopt;
    bool won = true;
};

constexpr Stop FIRST_BATTLE[] = {{1}};
/// Every boss, relic, tune and cut-scene is met in one of them, and every magic is equipped.
constexpr Stop CAMPAIGN[] = {
    {1},   {2, {}, false}, {7},   {10},    {15},  {20},  {22},  {27},  {30},  {31, 1}, {37},      {40},  {50},
    {51},  {55},           {60},  {61, 2}, {70},  {75},  {80},  {90},  {93},  {100},   {101, 13}, {105}, {110},
    {120}, {130},          {131}, {135},   {140}, {141}, {150}, {160}, {170}, {180},   {181},     {190},
};

constexpr double LONGEST_WAIT = 120;  ///< Seconds of play, for anything that the tour waits for.
constexpr double BATTLE_SECONDS = 10; ///< Before it is decided, so that enemies come.
constexpr double SHOT_SECONDS = 0.1;  ///< Between two taps at the enemy.
constexpr rt::Vec2 AIM{700, 250};
/// Of the castle, which is set to it before every shot: the later regions would soon wreck it.
constexpr float UNBREAKABLE = 1e9f;

/// Hears whether a file is opened.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& file)
        : m_inotify(inotify_init1(IN_NONBLOCK)), m_watch(inotify_add_watch(m_inotify, file.c_str(), IN_OPEN))
    {
        if (m_watch < 0)
            throw std::runtime_error("cannot watch " + file.string());
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch() { close(m_inotify); }

    bool opened()
    {
        alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
        while (read(m_inotify, event, sizeof event) > 0)
            m_opened = true;
        return m_opened;
    }

private:
    int m_inotify;
    int m_watch;
    bool m_opened = false;
};

/// A cut piece of music is a whole stream of fewer frames, which nothing tells from a shorter tune. The shader is built
/// only where something is drawn with it, and the list of the pack's contents is the baker's alone.
bool isNamedWhenDamaged(const PackDamage& damaged)
{
    const std::string kind = fs::path(damaged.file).extension().string();
    if (kind == ".mp3")
        return damaged.harm != Harm::Cut;
    return kind == ".wav" || kind == ".png" || kind == ".xml" || kind == ".tmx" || kind == ".csvz" || kind == ".otf";
}

/// Plays a tour of the game over a pack in which one file is damaged. The game must neither crash nor hang, must pay
/// and save every battle that it can still start, and must name the file in its log if it reads it.
class DamagedPack : public BattlePlayTest, public testing::WithParamInterface<PackDamage> {
protected:
    DamagedPack() : m_copy(GetParam().file, GetParam().harm), m_watch(m_copy.root() / GetParam().file)
    {
        options.host.assetFolder = m_copy.root();
        options.lenient = true;
        // Sounds are loaded only with a device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.useAudioDevice = true;
        rt::setLogSink([this](rt::LogPriority priority, std::string_view line) {
            if (priority >= rt::LogPriority::Warning)
                m_log.emplace_back(line);
        });
    }
    ~DamagedPack() override { rt::setLogSink({}); }

    void TearDown() override
    {
        if (!HasFailure())
            return;
        constexpr std::ptrdiff_t SHOWN_LINES = 40;
        std::cout << "The end of the game's log:\n";
        for (auto line = m_log.end() - std::min(SHOWN_LINES, std::ssize(m_log)); line != m_log.end(); ++line)
            std::cout << "  " << *line << '\n';
    }

    /// A window decodes every picture as it loads it, and so finds a damaged one then. The pilot decodes a picture only
    /// when it draws it, which it does only when asked: so the damaged one is decoded here, once the tour has read it.
    void decodeThePicture()
    {
        const fs::path file = GetParam().file;
        if (file.extension() != ".png")
            return;
        pilot().countDrawCalls();
        if (rt::Texture* texture = rt::director().textures().load(file.lexically_relative("res").string()))
            texture->bind();
    }

    /// The pilot lays a text out, and so reads its font, only when it draws it: so a talk is drawn here for a font.
    void drawTheTexts()
    {
        if (fs::path(GetParam().file).extension() == ".otf")
            pilot().capture();
    }

    /// A new player's start: the prologue and the first scene of the world map.
    void startNewGame()
    {
        if (!pilot().waitUntil([&] { return state() == StateName::MAIN_MAP; }, LONGEST_WAIT))
            throw pilot::Failure("the world map never came, in " + state());
        watchCutScene();
    }

    /// Whether the battle was won.
    bool fight(const Stop& stop)
    {
        SCOPED_TRACE(stop.region);
        prepareProgress(stop);
        if (stop.mapScene) {
            switchState(StateName::MAIN_MAP);
            watchCutScene();
        }
        const std::string stageId = qnRegionManager::getInstance()->getRegionData(stop.region).stage_id;
        if (stageId.empty() || qnStageManager::getInstance()->getStageData(stageId).id.empty())
            return false;
        const qnGameResourceData before = save().getAsset();
        const int ended = progress().clearCount + progress().failCount;
        const int cleared = progress().clearCount;
        play(formatText("stage %s %d\nuntil st_game %g", stageId.c_str(), stop.region, LONGEST_WAIT));
        watchCutScene();
        // Without the unit table there is no castle, nor any enemy, and so no battle to fight.
        if (!qnBattle::getTower()) {
            switchState(StateName::MAIN);
            play(formatText("until st_main %g", LONGEST_WAIT));
            return false;
        }
        ++m_battlesStarted;
        play("back\nwait 0.5\nback");
        for (double waited = 0; waited < BATTLE_SECONDS; waited += SHOT_SECONDS) {
            if (qnDefaultObject* castle = qnBattle::getTower())
                castle->setHealth(UNBREAKABLE);
            pilot().tap(AIM);
            play(formatText("wait %g", SHOT_SECONDS));
        }
        const qnGameResourceData reward = stage().getCurrentStageData().clearReward;
        decide(stop.won);
        const bool settled = playUntil([&] { return state() == StateName::ENDING || offersMenu(g_gameResult); });
        const bool endsEpisode = state() == StateName::ENDING;
        play("wait 5");
        // What is on the disk, which a crash or a hang would leave short.
        if (!save().loadGame())
            throw pilot::Failure("the save cannot be read");

        EXPECT_TRUE(settled || endsEpisode) << "the result never offered its menu";
        EXPECT_EQ(progress().clearCount + progress().failCount, ended + 1) << "the end of the battle was not saved";
        // A table may leave the castle too weak to win.
        const bool won = progress().clearCount > cleared;
        if (won) {
            EXPECT_TRUE(progress().isClearedRegion(stop.region)) << "the clear was not saved";
        }
        // The ending follows the first clear of an episode in place of the result, which pays.
        for (int resource = 0; resource < Resource::Count; ++resource) {
            const int paid = before.getValue(resource) + (won && !endsEpisode ? reward.getValue(resource) : 0);
            EXPECT_GE(save().getAsset(resource), paid) << "resource " << resource << " was not paid";
        }
        switchState(StateName::MAIN);
        play(formatText("until st_main %g", LONGEST_WAIT));
        return won;
    }

    /// Ends the battle, unless it has ended by itself.
    static void decide(bool won)
    {
        if (stage().isEndStage())
            return;
        const qnDefaultObject* loser =
            won ? stage().createNpc("npc_1", Faction::Enemy, 1, {800, GROUND_LINE_Y}, true) : qnBattle::getTower();
        if (loser)
            stage().killObject(loser);
    }

    static bool offersMenu(const rt::Node* result)
    {
        return result && std::ranges::any_of(result->getChildren(), [](const rt::Node* child) {
                   return dynamic_cast<const rt::Menu*>(child) != nullptr;
               });
    }

    /// Runs the game until the condition holds, and turns the pages of the cut-scenes that come meanwhile: with the
    /// button of their talks or else with the back key. False when it does not hold after a while.
    bool playUntil(const std::function<bool()>& condition)
    {
        constexpr double STEP_SECONDS = 0.3;
        for (double waited = 0; waited < LONGEST_WAIT; waited += STEP_SECONDS) {
            if (condition())
                return true;
            if (isCutScenePlaying()) {
                if (const std::optional<rt::Vec2> button = findTalkButton()) {
                    drawTheTexts();
                    pilot().tap(*button);
                } else {
                    play("back");
                }
            }
            play(formatText("wait %g", STEP_SECONDS));
        }
        return condition();
    }

    /// Where the button of the talk in front is, with its picture or without.
    static std::optional<rt::Vec2> findTalkButton()
    {
        std::optional<rt::Vec2> found;
        const std::function<void(rt::Node&, bool)> search = [&](rt::Node& node, bool inTalk) {
            if (!node.isVisible())
                return;
            inTalk = inTalk || dynamic_cast<const qnLayerTalkWindow*>(&node);
            if (inTalk && dynamic_cast<const rt::MenuItem*>(&node))
                found = node.getWorldBoundingBox().centre();
            for (rt::Node* child : node.getChildrenInDrawOrder())
                search(*child, inTalk);
        };
        search(*rt::director().runningScene(), false);
        return found;
    }

    /// Through a cut-scene that is due.
    void watchCutScene()
    {
        play("wait 1");
        if (!playUntil([] { return !isCutScenePlaying(); }))
            throw pilot::Failure("a cut-scene never ended, in " + state());
    }

    bool namesTheFile() const
    {
        const std::string name = fs::path(GetParam().file).filename().string();
        return std::ranges::any_of(m_log, [&](const std::string& line) { return line.find(name) != line.npos; });
    }

    bool readsTheFile() { return m_watch.opened(); }

    /// The boxes that have told the player of a damaged pack, once the game has had a frame to show them.
    std::vector<qnMessageBoxRequest> noticesOfDamage()
    {
        play("wait 0.1");
        std::vector<qnMessageBoxRequest> notices = pilot().shell().messageBoxes;
        std::erase_if(notices,
                      [](const qnMessageBoxRequest& box) { return box.title != qnDamagedPackNotice::TITLE.english; });
        return notices;
    }

    int m_battlesStarted = 0;

private:
    static void prepareProgress(const Stop& stop)
    {
        if (stop.region > 1)
            pilot::makeVeteranSave(stop.region - 1);
        progress().tutorialDone.fill(1);
        progress().cinemaSeen.fill(1);
        for (const bool isEnd : {false, true})
            if (const qnCinemaSceneFile scene = getCinemaSceneFile(std::to_string(stop.region), isEnd);
                !scene.file.empty())
                progress().cinemaSeen.at(scene.index) = 0;
        if (stop.mapScene)
            progress().cinemaSeen.at(*stop.mapScene) = 0;
    }

    DamagedCopy m_copy;
    OpenWatch m_watch;
    std::vector<std::string> m_log;
};

TEST_P(DamagedPack, NeitherCrashesNorHangsPaysEveryBattleItCanStartAndNamesTheFile)
{
    startNewGame();
    const auto stops =
        GetParam().tour == Tour::FirstBattle ? std::span<const Stop>(FIRST_BATTLE) : std::span<const Stop>(CAMPAIGN);
    std::optional<int> lastWon;
    for (const Stop& stop : stops) {
        try {
            if (fight(stop))
                lastWon = stop.region;
        } catch (const pilot::Failure& failure) {
            throw pilot::Failure("region " + std::to_string(stop.region) + ": " + failure.what());
        }
    }
    const std::size_t toldInTheFirstLaunch = noticesOfDamage().size();
    EXPECT_LE(toldInTheFirstLaunch, 1U) << "the player is told more than once in the first launch";
    play("restart");
    ASSERT_TRUE(pilot().waitUntil([&] { return state() != StateName::LOADING && !state().empty(); }, LONGEST_WAIT))
        << "the game does not start again";
    if (lastWon) {
        EXPECT_TRUE(progress().isClearedRegion(*lastWon));
    }
    if (readsTheFile()) {
        decodeThePicture();
        if (isNamedWhenDamaged(GetParam())) {
            EXPECT_TRUE(namesTheFile()) << "the log does not name the file";
            const std::vector<qnMessageBoxRequest> notices = noticesOfDamage();
            ASSERT_THAT(notices, Not(IsEmpty())) << "the player is not told";
            EXPECT_THAT(notices.front().message, HasSubstr(fs::path(GetParam().file).filename().string()));
        }
    } else {
        std::cout << "[ UNREAD   ] the tour never read " << GetParam().file << '\n';
    }
    if (!GetParam().file.ends_with(".csvz")) {
        EXPECT_GT(m_battlesStarted, 0) << "only a table may keep every battle from starting";
    }
    EXPECT_LE(noticesOfDamage().size() - toldInTheFirstLaunch, 1U)
        << "the player is told more than once in the second launch";
}

/// A file of each kind that the first battle reads, damaged in each way.
std::vector<PackDamage> sample()
{
    std::vector<PackDamage> cases;
    for (const char* file : {"res/result_res.xml", "res/result_animation.xml", "res/game_data/rq7 - stage.csvz",
                             "res/sound/snd_clear.wav", "res/sound/bgm_play.mp3", "res/atlas/result/doors_0.png",
                             "res/background/back_meadow.tmx", "res/scene/main_intro.xml"})
        for (const Harm harm : {Harm::Emptied, Harm::Cut, Harm::Noise})
            cases.push_back({file, harm, Tour::FirstBattle});
    // The parts table leaves the castle without a part to draw.
    for (const char* file : {"res/game_data/rq7 - upgrade_parts.csvz", "res/font/NanumGothicBold.otf"})
        cases.push_back({file, Harm::Emptied, Tour::FirstBattle});
    // A font cut short opens, and draws nothing.
    cases.push_back({"res/font/NanumGothicBold.otf", Harm::Cut, Tour::FirstBattle});
    return cases;
}

/// Every file of the pack, damaged in each way, when the environment sets STONEWHEEL_WHOLE_PACK, as
/// scripts/damage-pack.sh does: they take a quarter of an hour, eight at a time.
std::vector<PackDamage> wholePack()
{
    std::vector<PackDamage> cases;
    if (!std::getenv("STONEWHEEL_WHOLE_PACK"))
        return cases;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(DamagedCopy::bakedPack(), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file())
            for (const Harm harm : {Harm::Emptied, Harm::Cut, Harm::Noise})
                cases.push_back({fs::relative(entry->path(), DamagedCopy::bakedPack()).string(), harm, Tour::Campaign});
    std::ranges::sort(cases, {}, [](const PackDamage& each) { return std::pair(each.file, each.harm); });
    return cases;
}

std::string caseName(const testing::TestParamInfo<PackDamage>& info)
{
    std::string name = info.param.file + "_" + harmName(info.param.harm);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sample, DamagedPack, testing::ValuesIn(sample()), caseName);
INSTANTIATE_TEST_SUITE_P(WholePack, DamagedPack, testing::ValuesIn(wholePack()), caseName);

} // namespace
