#pragma once

#include "runtime/core/Ref.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rt {
class Node;
}

namespace pilot {

class Pilot;
struct Survey;

/// Where the monkey has been, and for how long it has been where it is. Times are seconds of play.
class Diary {
public:
    /// Notes what shows after so many more seconds. True when that includes a layer never seen before.
    bool note(Pilot& pilot, const Survey& survey, double seconds);
    void noteExit() { ++m_exits; }
    /// The running battle has gone on for longer than the monkey cares to fight.
    void noteEndlessBattle();
    /// True once a visit to the home base, when it has settled.
    bool isHomeToNote(const Pilot& pilot) const;
    /// Of the process as it is.
    void noteHomeMemory();

    double seconds() const { return m_seconds; }
    int sceneCount() const { return m_sceneCount; }
    double secondsInScene() const { return m_seconds - m_sceneSince; }
    /// Since a window last opened or closed.
    double secondsInWindow() const { return m_seconds - m_frontSince; }

    /// One line of JSON.
    std::string summary() const;
    /// One line of JSON: the most that the process has held, and the least and most that it held on coming home in the
    /// first and in the last `window` seconds. Unlike the summary, it differs from one run of a seed to the next.
    std::string memorySummary(double window) const;

private:
    struct Sample {
        double seconds;
        double megabytes;
    };

    void noteBattle();

    double m_seconds = 0;
    rt::WeakRef<rt::Node> m_scene;
    rt::WeakRef<rt::Node> m_front;
    double m_sceneSince = 0;
    double m_frontSince = 0;
    int m_sceneCount = 0;
    int m_exits = 0;
    std::map<std::string, int> m_states; ///< How often each was entered.
    std::set<std::string> m_layers;
    std::set<std::string> m_stages;
    std::set<std::string> m_bossStages; ///< Those in which a boss came.
    std::set<std::string> m_endlessStages;
    std::vector<Sample> m_homeMemory; ///< Resident, once a visit to the base.
    int m_homeNotedIn = 0;            ///< The scene of the latest.
};

} // namespace pilot
