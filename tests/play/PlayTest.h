#pragma once

#include "game/data/save/SavePlausibility.h"
#include "game/data/save/qnSave.h"
#include "tools/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <sstream>

/// Plays the real game, with the baked pack and a fresh save, through a pilot. A script that fails ends the test with
/// its line and its reason.
class PlayTest : public testing::Test {
protected:
    /// Read when the game is launched, which the first use of the pilot does.
    pilot::Options options;
    /// What the scripts' dumps have printed.
    std::ostringstream output;

    /// Whatever play has made of the progress, the next start must take it for a real save.
    void TearDown() override
    {
        if (m_pilot && !options.lenient && qnSave::getInstance()) {
            EXPECT_EQ(findImplausibleField(progress()), std::nullopt) << "the save would not load";
        }
    }

    pilot::Pilot& pilot() { return m_pilot ? *m_pilot : m_pilot.emplace(options, output); }
    void play(const std::string& script) { pilot().run(script); }

    std::string state() { return pilot().state(); }
    pilot::Screen screen() { return pilot().screen(); }
    /// Taps the front-most visible label that holds the text.
    void tapLabel(const std::string& part)
    {
        const pilot::Screen shown = screen();
        const pilot::Screen::Item* label = shown.findLabel(part);
        if (!label)
            throw pilot::Failure("no label holds \"" + part + "\" among " + testing::PrintToString(shown.texts()));
        pilot().tap(label->box.centre());
    }

    /// Those of the running game: a restart makes new ones.
    static qnSave& save() { return *qnSave::getInstance(); }
    static qnGameProgressData& progress() { return save().getGameProgressDataRef(); }

private:
    std::optional<pilot::Pilot> m_pilot;
};
