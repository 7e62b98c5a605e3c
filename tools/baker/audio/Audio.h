#pragma once

#include "tools/baker/support/Bakery.h"

namespace baker {

/// Adds the tunes and the sounds to the pack, and returns the ids of the sounds.
Words bakeAudio(Bakery& bakery);

} // namespace baker
