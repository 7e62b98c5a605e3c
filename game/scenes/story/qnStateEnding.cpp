/*
 * Picks an ending by the region of the current stage and plays it as a child layer with this state
 * as listener. Each layer reports back through its own callback, and both callbacks go through
 * goHomeAfter() to the same next state. For any other region init() starts neither layer and still
 * succeeds.
 */
#include "game/scenes/story/qnStateEnding.h"

#include "engine/audio/qnBGM.h"
#include "game/data/hub/qnGame.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"
#include "game/ui/Texts.h"

namespace {

using Kind = qnCommonSceneData::Kind;

constexpr float SLIDE_SECONDS = 3;
constexpr int ROLL_LINES = 10;
constexpr float ROLL_SPEED = 30;

// The region is read again when the ending is over, and the state changes only if it is still the
// one that ending belongs to.
void goHomeAfter(int region)
{
    if (qnGame::getInstance()->getCurrentStageRegionId() == region)
        switchState(StateName::MAIN);
}

} // namespace

bool qnStateEnding::init()
{
    const int region = qnGame::getInstance()->getCurrentStageRegionId();
    if (region == EPISODE_1_LAST_REGION)
        showSlides();
    else if (region == EPISODE_2_LAST_REGION)
        showRoll();
    return true;
}

void qnStateEnding::showSlides()
{
    qnBGM::getInstance()->play(Music::WORLD);

    // The same picture as the slide before it, with the overlay as its child, so the overlay seems
    // to appear on a still image and is hidden together with its parent.
    qnSprite* withOverlay = makeSprite("prologue/end_1");
    addSprite(*withOverlay, "prologue/ptalk_1", {.at = g_baseScreenSize * 0.5f, .anchor = rt::ANCHOR_CENTRE, .z = 1});
    place(*this, rt::make<qnLayerCommonCinema>(), {})
        ->initLayer(
            {
                {Kind::FadeIn, makeSprite("prologue/end_0"), SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/end_0"), SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/end_1"), SLIDE_SECONDS},
                {Kind::AsIs, withOverlay, qnCommonSceneData::UNTIL_TAP},
            },
            this);
}

void qnStateEnding::showRoll()
{
    qnBGM::getInstance()->play(Music::STORY);

    std::string text;
    // Joins ending_roll_0 to ending_roll_9, each closed by the "|" that breaks the line.
    for (int line = 0; line < ROLL_LINES; ++line)
        text += getText("ending_roll_" + std::to_string(line)) + "|";
    place(*this, rt::make<qnLayerTextRoll>(), {})->initTextRoll(text, ROLL_SPEED, this);
}

void qnStateEnding::onEndScene()
{
    goHomeAfter(EPISODE_1_LAST_REGION);
}

void qnStateEnding::onEndRoll()
{
    goHomeAfter(EPISODE_2_LAST_REGION);
}
