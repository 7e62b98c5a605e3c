#include "game/lobby/base/qnStateMain.h"

#include "engine/audio/qnBGM.h"
#include "game/lobby/base/qnMainPost.h"
#include "game/lobby/base/qnMainUi.h"
#include "game/lobby/hud/LobbyHud.h"
#include "game/ui/BackKey.h"
#include "game/ui/Layout.h"
#include "game/ui/Sounds.h"

bool qnStateMain::init()
{
    qnBGM::getInstance()->play(Music::WORLD);
    qnMainUi* hud = place(*this, rt::make<qnMainUi>(), {.z = 1});
    // Before the base is built, since the windows that it opens must not be forgotten with those of the last screen.
    takeBackKey(*hud, *hud);
    hud->initMainUi();
    qnMainPost* base = place(*this, rt::make<qnMainPost>(), {});
    keepMapClearOfHud(*base, *hud);
    base->initMainPost();
    return true;
}
