/*
 * Plays a fixed list of slides over the story music and switches to the world map when the slide
 * layer reports its end. All slides are timed, so taps are swallowed without moving the show on,
 * and it runs 25.5 seconds in all: eight slides of 3 seconds and one of 1.5.
 */
#include "game/scenes/story/qnStateIntro.h"

#include "engine/audio/qnBGM.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"

namespace {

using Kind = qnCommonSceneData::Kind;

constexpr float SLIDE_SECONDS = 3;
constexpr float QUICK_FADE_SECONDS = 1.5f;
constexpr rt::Vec2 OVERLAY_TOP_LEFT{0, 565};

} // namespace

bool qnStateIntro::init()
{
    qnBGM::getInstance()->play(Music::STORY);

    // Follows the bare prologue_2 in the list, so the overlay seems to come up over an unchanged
    // picture.
    qnSprite* withOverlay = makeSprite("prologue/prologue_2");
    addSprite(*withOverlay, "prologue/ptalk_0", {.at = OVERLAY_TOP_LEFT, .z = 1});
    place(*this, rt::make<qnLayerCommonCinema>(), {})
        ->initLayer(
            {
                {Kind::FadeIn, makeSprite("prologue/prologue_0"), SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/prologue_0"), SLIDE_SECONDS},
                {Kind::FadeOut, makeSprite("prologue/prologue_0"), QUICK_FADE_SECONDS},
                {Kind::FadeIn, makeSprite("prologue/prologue_1"), SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/prologue_1"), SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/prologue_2"), SLIDE_SECONDS},
                {Kind::AsIs, withOverlay, SLIDE_SECONDS},
                {Kind::AsIs, makeSprite("prologue/prologue_3"), SLIDE_SECONDS},
                {Kind::FadeOut, makeSprite("prologue/prologue_3"), SLIDE_SECONDS},
            },
            this);
    return true;
}

void qnStateIntro::onEndScene()
{
    switchState(StateName::MAIN_MAP);
}
