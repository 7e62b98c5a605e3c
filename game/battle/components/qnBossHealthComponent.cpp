/*
 * Shows a boss's health on a bar attached to the map's parent, and counts down the touches still
 * needed. initComponent builds the frame and the fill, the Initialized message adds the counter
 * where the unit calls for one, and update refreshes both each frame. The frame is the node this
 * component owns; fill and counter are its children, held by weak references. Without a frame,
 * neither is made and the updates do nothing.
 */
#include "game/battle/components/qnBossHealthComponent.h"

#include "engine/core/qnScreen.h"
#include "engine/sprite/qnSpriteManager.h"
#include "engine/util/qnNumbers.h"
#include "game/battle/ai/qnAiBase.h"
#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/UnitEffects.h"
#include "game/data/ids/LessonSights.h"
#include "runtime/Director.h"
#include "runtime/text/Label.h"
#include "runtime/widgets/ProgressTimer.h"

namespace {

constexpr rt::Vec2 FRAME_OFFSET{-95, -55}; ///< From the middle of the window's top edge.
constexpr rt::Vec2 FILL_POS{44, 16};
constexpr int FILL_Z = 1;
constexpr const char* COUNTER_DIGITS = "ui/num_1.png";
constexpr rt::Vec2 COUNTER_DIGIT_SIZE{15, 19};
constexpr rt::Vec2 COUNTER_POS{440, 15};
constexpr rt::Vec2 MARK_POS{400, 15};
constexpr float MARK_SCALE = 0.4f;

} // namespace

void qnBossHealthComponent::initComponent()
{
    rt::Node* screen = qnBattle::getCurrentGameMap()->getParent();
    m_frame.reset(screen ? qnSpriteManager::makeResourceSprite("uigame/bhpbar_0") : nullptr);
    if (!m_frame)
        return;
    // The offset grows with the scale: at 2, the frame's position is 190 left of the middle and
    // 110 below the top edge.
    m_frame->setPosition(rt::director().windowSize() * rt::ANCHOR_TOP + FRAME_OFFSET * g_defaultScale);
    m_frame->setScaleXY(g_defaultScale);
    markSight(m_frame.get(), Sight::BossBar);
    screen->addChild(m_frame.get());

    m_fill = rt::make<rt::ProgressTimer>(qnSpriteManager::makeResourceSprite("uigame/bhpbar_1"),
                                         rt::ProgressTimer::Type::Bar);
    m_fill->setAnchorPoint(rt::ANCHOR_BOTTOM_LEFT);
    m_fill->setPosition(FILL_POS);
    m_fill->setPercentage(HUNDRED_PERCENT);
    m_frame->addChild(m_fill, FILL_Z);
}

void qnBossHealthComponent::update(float)
{
    // Death empties the bar whatever the ratio says; a living boss at a ratio of 0.25 shows a
    // quarter.
    if (m_fill)
        m_fill->setPercentage(unit().isDead() ? 0 : unit().getHealthRatio() * HUNDRED_PERCENT);
    // Not on the touch itself: this component hears of it before the AI has counted it.
    updateTouchCounter();
}

void qnBossHealthComponent::handleMessage(const qnMessage& message)
{
    if (getUnitCommand(message) == UnitCommand::Initialized)
        initUpCaveCnt();
}

void qnBossHealthComponent::initUpCaveCnt()
{
    // The counter hangs on the frame, so initComponent must have run first. The m_counter test
    // keeps a repeated Initialized from adding a second label.
    if (!m_frame || m_counter || !unit().isNeedShowouchMe())
        return;
    m_counter = rt::make<rt::AtlasLabel>(std::to_string(unit().getGameObjectData().up_cave_cnt), COUNTER_DIGITS,
                                         COUNTER_DIGIT_SIZE, '0');
    m_counter->setAnchorPoint(rt::ANCHOR_BOTTOM_RIGHT);
    m_counter->setPosition(COUNTER_POS);
    m_frame->addChild(m_counter);

    if (qnSprite* mark = qnSpriteManager::makeResourceSprite(TOUCH_MARK_EFFECT)) {
        mark->setScale(MARK_SCALE);
        mark->setPosition(MARK_POS);
        m_frame->addChild(mark);
    }
}

void qnBossHealthComponent::updateTouchCounter()
{
    const qnAiBase* ai = unit().getAiBase();
    // The text is rebuilt only when the count changes. m_shownTouches starts at 0, which agrees
    // with the full number that the label is created with.
    if (!m_counter || !ai || ai->getTouchMeCount() == m_shownTouches)
        return;
    m_shownTouches = ai->getTouchMeCount();
    // With up_cave_cnt at 5, three touches show 2, and the fifth hides the label instead of
    // showing 0.
    const int remaining = unit().getGameObjectData().up_cave_cnt - m_shownTouches;
    m_counter->setString(std::to_string(remaining));
    m_counter->setVisible(remaining >= 1);
}
