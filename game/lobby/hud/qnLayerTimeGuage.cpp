/*
 * Builds a framed bar with a label, then sets both from the elapsed time whenever updateTimeGuage
 * is called; it does not count by itself.
 */
#include "game/lobby/hud/qnLayerTimeGuage.h"

#include "game/data/Saturate.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace {

constexpr rt::Vec2 BAR_POS{1, 1};
constexpr rt::Vec2 LABEL_POS{45, 9};
constexpr int FONT_SIZE = 12;

} // namespace

void qnLayerTimeGuage::initTimeGuage(int elapsed, int total)
{
    m_total = total;
    qnSprite* frame = addSprite(*this, "uiworld/timeguage_0");
    m_bar = addBar(*frame, "uiworld/timeguage_1", {.at = BAR_POS, .z = 1});
    m_remainLabel = addText(*frame, "", {.size = FONT_SIZE}, {.at = LABEL_POS, .anchor = rt::ANCHOR_CENTRE, .z = 2});
    updateTimeGuage(elapsed);
}

void qnLayerTimeGuage::updateTimeGuage(int elapsed)
{
    // With 15 of 60 seconds gone the bar stands at 0.25 and the label tells 45 seconds. The total
    // must not be 0, as it divides here.
    setShare(*m_bar, static_cast<float>(elapsed) / static_cast<float>(m_total));
    m_remainLabel->setString(getSmallTimeString(saturatedSubtract(m_total, elapsed)));
}
