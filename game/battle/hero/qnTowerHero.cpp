/*
 * Runs the hero as a two-state loop: search for an enemy while the weapon is ready, then play the
 * attack and shoot at the frames that the weapon's row lists. The state lives in m_attacking, and
 * the end of the animation or the loss of the target leads back to searching. The weapon is
 * updated even while the castle is unable to fight.
 */
#include "game/battle/hero/qnTowerHero.h"

#include "engine/sprite/qnSprite.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/parts/qnPartsSprites.h"
#include "game/data/save/qnSave.h"

namespace {

constexpr float SEARCH_SECONDS = 0.5f;

} // namespace

void qnTowerHero::initTowerHero(std::unique_ptr<qnWeapon> weapon)
{
    m_weapon = std::move(weapon);
    m_weapon->setCarriedByHero();
    const qnPartsSprite figure = makeHeroSpriteByParts(qnSave::getInstance()->getGameProgressData().heroPartsSlot);
    addChild(figure.sprite);
    m_heroSprite = figure.weapon;
    // The attack is timed by the frames of the weapon's picture, so a hero without one only stands there.
    if (m_heroSprite)
        scheduleUpdate();
}

void qnTowerHero::update(float dt)
{
    m_weapon->update(dt);
    const qnDefaultObject* tower = m_weapon->getOwner();
    // This freezes the search and a cast under way, but not the weapon, which was updated above. A
    // cast goes on from the same attack frame once the castle may fight again.
    if (!tower || tower->isDead() || tower->isSubweaponDisabled())
        return;
    const rt::Vec2 heroPos = tower->getPos() + HERO_SPRITE_POS;
    // The timer is reached only when the weapon can fire, so time spent waiting for the weapon
    // does not count towards the next search.
    if (m_attacking)
        updateCasting(heroPos);
    else if (m_weapon->isCanFire(false, true) && m_searchTimer.tick(dt, SEARCH_SECONDS))
        searchTarget(heroPos);
}

void qnTowerHero::searchTarget(rt::Vec2 heroPos)
{
    const qnWeaponData& row = m_weapon->getWeaponData();
    const qnUnitSearch search{.filter = qnWeapon::getTargetFaction(),
                              .max = 1,
                              .visibleOnly = !row.can_see_invisible,
                              .sides = SearchSide::Right};
    const qnUnitList nearest = qnBattle::getAppObjectManager()->findCloseBaseObjectList(heroPos, row.eye_sight, search);
    if (nearest.empty())
        return;
    m_attacking = true;
    m_frameIndex = 0;
    // The id is kept instead of the pointer, because the target may be gone before a later frame
    // fires. It is looked up again for each shot.
    m_targetId = nearest.front()->getUniqueId();
    m_heroSprite->setSpriteState("attack");
}

void qnTowerHero::updateCasting(rt::Vec2 heroPos)
{
    const qnWeaponData& row = m_weapon->getWeaponData();
    // With attack frames 3 and 6, the first shot waits for frame 3 and the second for frame 6;
    // after that only the end of the animation is awaited. The size is tested first, so an empty
    // or used-up list is never indexed. An animation that ends before a listed frame also ends the
    // cast.
    if (m_frameIndex >= row.attack_frame.size() || m_heroSprite->getFrameId() < row.attack_frame[m_frameIndex]) {
        if (m_heroSprite->isEndAnimation())
            endCasting();
        return;
    }
    qnDefaultObject* target = qnBattle::getAppObjectManager()->getAliveObject(m_targetId);
    if (!target) {
        endCasting();
        return;
    }
    // False for the first shot of a cast and true for the later ones; the same step moves on to
    // the next attack frame.
    const bool followsFirstShot = m_frameIndex++ > 0;
    m_weapon->attackEnemy(heroPos + m_heroSprite->getPosition() + row.firePos, target, followsFirstShot);
}

void qnTowerHero::endCasting()
{
    m_heroSprite->setSpriteState("wait");
    m_attacking = false;
}
