#pragma once

/// Rolls a displayed counter one step toward its target; the wider the gap, the longer the step.
void updateShowNumber(int& shown, int target);

/// The tick of the rolling counters: true once for every 0.05 s passed in. All counters share the one tick.
bool isUpdateShowNumber(float dt);

/// Forgets the time passed to the tick. The engine root does so when it starts.
void resetShowNumberTick();
