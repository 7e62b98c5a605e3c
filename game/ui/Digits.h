#pragma once

#include "game/data/ids/Resources.h"
#include "game/ui/Layout.h"

#include <array>

/// A picture of equal glyph cells, in the order of their character codes.
struct DigitStrip {
    const char* file;
    rt::Vec2 cell;
    char first = '0';
};

namespace Digits {
inline constexpr DigitStrip AMOUNT{"ui/num_0.png", {15, 19}};
inline constexpr DigitStrip COUNT{"ui/num_1.png", {15, 19}};
inline constexpr DigitStrip CAPACITY{"ui/num_2.png", {15, 17}};
inline constexpr DigitStrip USED{"ui/num_3.png", {15, 17}};
inline constexpr DigitStrip GAIN{"ui/num_4.png", {24, 27}, '/'}; ///< Its "/" is a plus sign.
inline constexpr DigitStrip SMALL{"ui/num_5.png", {12, 13}};
inline constexpr DigitStrip CLOCK{"ui/num_6.png", {15, 19}};
inline constexpr DigitStrip FRACTION{"ui_old/num_1.png", {12, 13}, '/'};
} // namespace Digits

/// By Resource.
inline constexpr std::array<const char*, Resource::Count> RESOURCE_ICONS{"ui/coldui_3", "ui/coldui_2", "ui/coldui_0",
                                                                         "ui/coldui_1"};

/// Anchored at its centre.
rt::AtlasLabel* addDigits(rt::Node& parent, const DigitStrip& strip, std::string text, const Placement& placement = {});
/// Shows the text, shrunk if it would be wider than `maxWidth`.
void setFittedDigits(rt::AtlasLabel& label, const DigitStrip& strip, std::string text, int maxWidth);
/// Shows "value/maximum" in whole numbers on a label of Digits::FRACTION, and their ratio on the bar.
void showFraction(rt::AtlasLabel& label, rt::ProgressTimer& bar, float value, float maximum, int maxWidth);

/// A price in digits 17 points wide, which differ when the player holds too little of the Resource.
rt::AtlasLabel* getPriceLabel(int price, int resource, int maxWidth);
