#pragma once

#include "tests/support/battle/HeadlessBattle.h"

/// Two armies of soldiers and archers, who meet in the middle under a hail of arrows from both sides.
/// Whoever falls and whatever lands is replaced before the next frame.
class SteadyBattle : public test::HeadlessBattle {
public:
    static constexpr float WARM_UP_SECONDS = 10;

    /// `units` on both sides together, and `shots` in flight.
    SteadyBattle(int units, int shots);

    void warmUp();
    void runFrame();
    static int countShots();

private:
    void enlist(Faction faction);
    static void shoot(Faction faction);

    int m_unitsASide;
    int m_shots;
};
