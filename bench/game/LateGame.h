#pragma once

#include "tools/pilot/Pilot.h"

/// The real game with the real pack, in the hands of a player who has everything and cannot lose.
/// Pictures are loaded as the desktop loads them, so a GL context must be current for as long as this lives.
class LateGame {
public:
    static constexpr glm::ivec2 WINDOW{1280, 720};
    static constexpr int LAST_REGION = 190;

    /// Boots to the home base.
    explicit LateGame(bool useAudioDevice = false);

    /// Up to the first frame of the battle.
    void enterRegion(int region, int magic);
    /// One frame of battle, not drawn. The gun never rests, and each skill is used as soon as it has cooled down.
    void fight();
    /// Wins or loses at once, and waits for the result's menu.
    void endBattle(bool won);
    void goHome();

    void step() { m_pilot.step(); }
    /// Gives the number of draw calls.
    static int draw();

private:
    void useSkill(int slot, rt::Vec2 target);

    pilot::Pilot m_pilot;
    int m_battleFrames = 0;
};
