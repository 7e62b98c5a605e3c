/*
 * Builds labels with their colour and anchor set, and works out how far a text must shrink to fit
 * a width.
 */
#include "engine/ui/qnLabel.h"

#include "engine/util/qnStringHelper.h"

#include <cmath>

rt::Label* makeTextLabel(std::string_view text, const qnColorF& color, const std::string& font, int fontSize,
                         CVector2<float> box, rt::HAlign horizontal, rt::VAlign vertical, bool ttf)
{
    auto* label = rt::make<rt::Label>(qnStringHelper::barsToLineBreaks(text), ttf ? font : std::string(),
                                      static_cast<float>(fontSize), box, horizontal, vertical);
    label->setColor(color.toBytes());
    label->setAnchorPoint(rt::ANCHOR_TOP_LEFT);
    return label;
}

rt::Layer* makeTextLayer(std::string_view text, const qnColorF& color, const std::string& font, int fontSize,
                         CVector2<float> box, rt::HAlign horizontal, rt::VAlign vertical, bool ttf)
{
    rt::Label* label = makeTextLabel(text, color, font, fontSize, box, horizontal, vertical, ttf);
    // Replaces the top-left anchor that makeTextLabel has just set, so it must come after that
    // call.
    label->setAnchorPoint(rt::ANCHOR_TOP);
    auto* layer = rt::make<rt::Layer>();
    layer->addChild(label);
    return layer;
}

float getLabelScale(std::string_view text, float charWidth, int maxWidth)
{
    const float fitting = static_cast<float>(maxWidth) / charWidth;
    const auto length = static_cast<float>(text.size());
    // At a width of 100 and 10 a byte, 10 bytes give 1, while 25 give 10 / 25 = 0.4. For a width
    // of zero or more, an empty text gives 1 without reaching the division.
    return std::trunc(fitting) < length ? fitting / length : 1;
}
