/*
 * Keeps the record of a monkey's run. Each call of note() moves the clock on and compares the
 * scene, the front window and the layers with the last ones seen; the times since a change, by
 * which the monkey judges whether it is stuck, follow from that. Samples of memory are taken apart
 * from this, when isHomeToNote() allows it. Two summaries turn the record into JSON.
 */
#include "tools/pilot/monkey/Diary.h"

#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/data/ids/States.h"
#include "game/data/save/qnSave.h"
#include "runtime/scene/Layer.h"
#include "tools/pilot/Memory.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/monkey/Survey.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace pilot {

bool Diary::note(Pilot& pilot, const Survey& survey, double seconds)
{
    // The clock moves first, so that a scene or window found now starts at the new time.
    m_seconds += seconds;
    if (rt::Node* scene = rt::director().runningScene(); scene != m_scene.get()) {
        m_scene = scene;
        m_sceneSince = m_seconds;
        ++m_sceneCount;
        ++m_states[pilot.state()];
    }
    if (survey.front != m_front.get()) {
        m_front = survey.front;
        m_frontSince = m_seconds;
    }
    // Repeated at every note, since a boss may come late in a battle; the sets absorb the repeats.
    if (pilot.state() == StateName::GAME)
        noteBattle();

    const std::size_t known = m_layers.size();
    m_layers.insert(survey.layers.begin(), survey.layers.end());
    return m_layers.size() > known;
}

void Diary::noteBattle()
{
    const std::string& stage = qnGame::getInstance()->getCurrentStageId();
    m_stages.insert(stage);
    const qnAppObjectManager* objects = qnBattle::getAppObjectManager();
    if (objects && std::ranges::any_of(objects->getUnits(), &qnDefaultObject::isBoss))
        m_bossStages.insert(stage);
}

bool Diary::isHomeToNote(const Pilot& pilot) const
{
    // By then the base has dropped what the screens before it used.
    constexpr double SETTLING_SECONDS = 1;
    // The number of the scene stands for the visit. It is at least 1 once a scene has been noted,
    // so the initial 0 of m_homeNotedIn does not block the first visit.
    return pilot.state() == StateName::MAIN && secondsInScene() >= SETTLING_SECONDS && m_homeNotedIn != m_sceneCount;
}

void Diary::noteHomeMemory()
{
    // Without this mark isHomeToNote() would stay true, and each further look would add a sample.
    m_homeNotedIn = m_sceneCount;
    m_homeMemory.push_back({m_seconds, residentMegabytes()});
}

void Diary::noteEndlessBattle()
{
    m_endlessStages.insert(qnGame::getInstance()->getCurrentStageId());
}

std::string Diary::summary() const
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    return nlohmann::ordered_json{{"seconds", static_cast<int>(m_seconds)},
                                  {"exits", m_exits},
                                  {"states", m_states},
                                  {"layers", m_layers},
                                  {"stages", m_stages},
                                  {"bosses", m_bossStages},
                                  {"unfinished", m_endlessStages},
                                  {"won", progress.clearCount},
                                  {"lost", progress.failCount},
                                  {"fished", progress.fishingCount},
                                  {"raced", progress.racingCount}}
        .dump();
}

std::string Diary::memorySummary(double window) const
{
    // Empty where the monkey was never at home in that time.
    const auto lowestAndHighest = [this](double from, double to) {
        std::vector<long> megabytes;
        for (const Sample& sample : m_homeMemory)
            if (sample.seconds >= from && sample.seconds <= to)
                megabytes.push_back(std::lround(sample.megabytes));
        // The least and the most of an empty list are undefined, so it is returned as it is.
        if (megabytes.empty())
            return megabytes;
        const auto [lowest, highest] = std::ranges::minmax(megabytes);
        return std::vector{lowest, highest};
    };
    // Both spans include their ends and may overlap: after 900 seconds with a window of 600 they
    // are 0 to 600 and 300 to 900, and a sample at 400 counts in both.
    return nlohmann::ordered_json{{"peakMB", std::lround(peakResidentMegabytes())},
                                  {"homeFirstMB", lowestAndHighest(0, window)},
                                  {"homeLastMB", lowestAndHighest(m_seconds - window, m_seconds)}}
        .dump();
}

} // namespace pilot
