#pragma once

#include "game/data/ids/PartsTypes.h"
#include "game/data/save/qnGameResourceData.h"

#include <optional>
#include <string>

namespace pilot {

/// One press of a button in the upgrade windows, and the way to it.
struct Errand {
    const char* tab;
    std::string icon; ///< Of the line, magic, troop or slot on that tab.
    const char* button;
    int part = NO_PART; ///< The unique index of the card to pick in a slot's window.
    qnGameResourceData price{};
    float keenness = 1; ///< How much more gold the bot will pay for this than for an ordinary level.

    bool operator==(const Errand&) const = default;
};

/// What to do next: wear the best that it owns, sell the rest, and buy the best bargain. Nothing when it is saving up.
std::optional<Errand> chooseErrand();

} // namespace pilot
