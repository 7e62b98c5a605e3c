#pragma once

#include <string>

namespace pilot {

class Pilot;

/// The state of the game and of its screen, as one line of JSON. A sprite's x and y are those of its middle.
std::string dump(Pilot& pilot);

} // namespace pilot
