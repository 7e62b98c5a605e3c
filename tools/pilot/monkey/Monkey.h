#pragma once

namespace pilot {

class Pilot;

/// Gives the game random input for so many seconds in the foreground, and prints where it has been as a line of JSON.
/// Throws a Failure when no input leads on from a screen.
void playMonkey(Pilot& pilot, double seconds);

} // namespace pilot
