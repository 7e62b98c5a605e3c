/*
 * Plays a sound, given by its path, through the game singleton.
 */
#include "game/ui/Sounds.h"

#include "game/data/hub/qnGame.h"

void playUiSound(const std::string& name)
{
    qnGame::getInstance()->playSound(name);
}
