#pragma once

#include "tools/baker/audio/Samples.h"

namespace baker {

/// A score as played by the instrument bank, in stereo.
struct Performance {
    Samples samples; ///< Goes on after the score, while the last notes ring out.
    double seconds;  ///< The length of the score itself.
};

/// Plays a tune in ABC notation. Throws a fault when it is malformed, with the line if the tune's file is given.
Performance playScore(const std::string& abc, const std::string& file = {});

} // namespace baker
