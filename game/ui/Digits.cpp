/*
 * Makes and updates number labels from glyph strips, choosing the strip and the scale that fit the
 * value. The scale is computed from the text and the cell width, so it has to be set again
 * whenever the text changes.
 */
#include "game/ui/Digits.h"

#include "engine/util/qnNumbers.h"
#include "game/data/save/qnSave.h"

namespace {

constexpr float PRICE_DIGIT_WIDTH = 17;

rt::AtlasLabel* makeDigits(const DigitStrip& strip, std::string text)
{
    // strip.first is the character of the first cell: in a strip that starts at '/', the digit '0'
    // is the second cell.
    return rt::make<rt::AtlasLabel>(std::move(text), strip.file, strip.cell, strip.first);
}

} // namespace

rt::AtlasLabel* addDigits(rt::Node& parent, const DigitStrip& strip, std::string text, const Placement& placement)
{
    return place(parent, makeDigits(strip, std::move(text)), placement);
}

void setFittedDigits(rt::AtlasLabel& label, const DigitStrip& strip, std::string text, int maxWidth)
{
    // Measured before the text is moved away below. It replaces whatever scale the label was
    // placed with.
    label.setScale(getLabelScale(text, strip.cell.x, maxWidth));
    label.setString(std::move(text));
}

void showFraction(rt::AtlasLabel& label, rt::ProgressTimer& bar, float value, float maximum, int maxWidth)
{
    // The text drops fractions while the bar keeps them: 99.9 of 100 reads "99/100" with the bar
    // at 0.999.
    setFittedDigits(label, Digits::FRACTION,
                    std::to_string(truncateToInt(value)) + '/' + std::to_string(truncateToInt(maximum)), maxWidth);
    // A maximum of 0 or less gives an empty bar instead of a division by zero.
    setShare(bar, maximum > 0 ? value / maximum : 0);
}

rt::AtlasLabel* getPriceLabel(int price, int resource, int maxWidth)
{
    // Holding exactly the price counts as enough.
    const DigitStrip& strip = qnSave::getInstance()->getAsset(resource) < price ? Digits::GAIN : Digits::CAPACITY;
    const std::string text = std::to_string(price);
    rt::AtlasLabel* label = makeDigits(strip, text);
    // Brings both strips to the same digit width, 17/24 for GAIN and 17/15 for CAPACITY, before
    // any shrinking to maxWidth. The label is returned without a parent, for the caller to place.
    label->setScale(PRICE_DIGIT_WIDTH / strip.cell.x * getLabelScale(text, PRICE_DIGIT_WIDTH, maxWidth));
    return label;
}
