/*
 * Builds the troop cards from two separate states: the save decides whether a card is grey, and
 * the troop's weapon data decides whether it carries a lock.
 */
#include "game/lobby/upgrade/arms/qnUpgradePrisonerInventory.h"

#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/lobby/upgrade/arms/LineMarks.h"
#include "game/ui/Layout.h"

namespace {
constexpr float LOCK_SCALE = 0.7f;
}

qnSprite* qnUpgradePrisonerInventory::makeCellBg(int troop) const
{
    qnSprite* card = makeSprite(qnWeaponManager::getInstance()->getTroopWeaponData(troop).upgrade_icon_id);
    if (!qnSave::getInstance()->getGameProgressData().isTroopOpened(troop))
        card->setShader(qnGame::getInstance()->getGlProgramStateGreyScale());
    return card;
}

void qnUpgradePrisonerInventory::initCell(qnSprite& cell, int troop) const
{
    if (qnSave::getInstance()->getGameProgressData().isEquippedAssaultTroops(troop))
        addEquippedMark(cell);
    // Depends on progress and not on ownership, so a grey card without a lock is a troop that
    // progress allows but that is not opened yet.
    if (qnWeaponManager::getInstance()->getTroopWeaponData(troop).isLockedCurrentProgress())
        LineMarks::addLock(cell, LOCK_SCALE);
}
