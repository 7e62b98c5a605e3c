#pragma once

#include "platform/desktop/host/Environment.h"

#include <stdexcept>
#include <string>

namespace desktop {

/// Why the game cannot start, in a sentence for the player in each language that the host speaks. It comes before the
/// game's string table can be read, so the host has words of its own for it. what() is the English, which standard
/// error tells.
class StartFailure : public std::runtime_error {
public:
    StartFailure(const std::string& english, std::string korean)
        : std::runtime_error(english), m_korean(std::move(korean))
    {}

    std::string sentenceIn(const Locale& locale) const { return locale.isKorean() ? m_korean : what(); }

private:
    std::string m_korean;
};

} // namespace desktop
