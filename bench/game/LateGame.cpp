/*
 * Brings the real game to a rich, late state and plays it by touch. The constructor boots it,
 * fills the save and goes on to the main screen; from there enterRegion, fight, endBattle and
 * goHome make up the round of one battle, in that order. Drawing is a separate call, so the caller
 * decides which updates are shown.
 */
#include "bench/game/LateGame.h"

#include "game/battle/map/qnGameMap.h"
#include "game/battle/stage/qnAppObjectManager.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/stage/qnStageProgress.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/ids/States.h"
#include "game/data/save/CurrentSave.h"
#include "game/scenes/hud/qnGameSkillButton.h"
#include "game/scenes/qnState.h"
#include "game/ui/Texts.h"
#include "runtime/render/Texture.h"
#include "tools/pilot/monkey/Veteran.h"

#include <iostream>

namespace {

constexpr int MULTISHOT_LEVEL = 5;
constexpr float CASTLE_MANA = 100'000;
constexpr float CASTLE_HEALTH = 1e8f;

constexpr int SKILL_SLOTS = 3;
constexpr int FRAMES_BETWEEN_SKILLS = 20;
constexpr rt::Vec2 INTO_BUTTON{50, -50}; ///< From its top-left corner.
/// Clear of the castle and of the buttons.
constexpr rt::Rect FIELD_OF_FIRE{{450, 200}, {800, 400}};

constexpr int RESULT_SECONDS = 8;

void giveEverything()
{
    pilot::makeVeteranSave(LateGame::LAST_REGION);
    // Marked as seen and done, so that no cinema or tutorial comes between the screens.
    progress().cinemaSeen.fill(1);
    progress().tutorialDone.fill(1);
    progress().multishotLevel = MULTISHOT_LEVEL;
    save().setContinuationConnectDay(1);
    // Every field gets a finished building, the kinds starting over after BuildingKind::Count
    // fields.
    for (int field = 0; field < BUILDING_FIELD_COUNT; ++field) {
        save().setRegionBuilding(field, field % BuildingKind::Count);
        save().setRegionBuildingConstructed(field, true);
    }
}

rt::Vec2 aimAtFirstEnemy()
{
    // The first living enemy in the order of the list, not the nearest.
    for (const qnDefaultObject* unit : qnBattle::getAppObjectManager()->getUnits()) {
        if (unit->getFaction() != Faction::Enemy || unit->isDead())
            continue;
        // Aims halfway between the unit's position and its head: a head 80 above gives a point 40
        // above.
        const rt::Vec2 body =
            qnBattle::getCurrentGameMap()->getScreenPosByMapPos(unit->getPos() + unit->getHeadPos() / 2.0f);
        // A target outside is pulled to the edge of the field, so x 300 becomes 450.
        return glm::clamp(body, FIELD_OF_FIRE.origin, FIELD_OF_FIRE.max());
    }
    return FIELD_OF_FIRE.centre();
}

} // namespace

LateGame::LateGame(bool useAudioDevice) : m_pilot({.size = WINDOW, .useAudioDevice = useAudioDevice}, std::cout)
{
    rt::director().textures().setEager(true);
    // The save is filled between the two scripts, so that the main screen opens with it in place.
    m_pilot.run("wait 0.1");
    giveEverything();
    m_pilot.run("until st_main");
}

void LateGame::enterRegion(int region, int magic)
{
    // Set before the script enters the stage. The arrow type runs from 0 to just below Flame.
    progress().equippedMagic = magic;
    progress().selectedArrowType = static_cast<std::int8_t>(magic % WeaponSkill::Flame);
    m_pilot.run(formatText("stage %d %d\nuntil st_game", region, region));
    m_battleFrames = 0;
}

void LateGame::fight()
{
    qnDefaultObject& tower = *qnBattle::getTower();
    // The maximum is raised first, because the refill reads it. Health and mana are renewed on
    // every call, so the castle holds out and the skills do not run short.
    tower.setMaxHealth(CASTLE_HEALTH);
    tower.setHealth(tower.getMaxHealth());
    progress().castleMana = CASTLE_MANA;

    const rt::Vec2 target = aimAtFirstEnemy();
    // Frames 0, 20 and 40 use the three slots in turn, and frame 60 starts again with the first.
    if (m_battleFrames % FRAMES_BETWEEN_SKILLS == 0)
        useSkill(qnGameSkillButton::MAGIC_SLOT + m_battleFrames / FRAMES_BETWEEN_SKILLS % SKILL_SLOTS, target);
    ++m_battleFrames;
    m_pilot.touch(rt::TouchPhase::Moved, {{0, target}});
}

void LateGame::useSkill(int slot, rt::Vec2 target)
{
    const rt::Vec2 button = qnGameSkillButton::getSkillPos(slot) + INTO_BUTTON;
    // Only the magic slot is dragged to the target, and not with the Ultimate magic; otherwise the
    // finger lets go on the button.
    const bool isDragged = slot == qnGameSkillButton::MAGIC_SLOT && progress().equippedMagic != Magic::Ultimate;
    const rt::Vec2 release = isDragged ? target : button;

    rt::Input& input = rt::director().input();
    // The same finger leaves the field, works the button and comes down on the target again, where
    // the move that ends fight expects it.
    input.queueTouches(rt::TouchPhase::Ended, {{0, target}});
    input.queueTouches(rt::TouchPhase::Began, {{0, button}});
    input.queueTouches(rt::TouchPhase::Moved, {{0, release}});
    input.queueTouches(rt::TouchPhase::Ended, {{0, release}});
    input.queueTouches(rt::TouchPhase::Began, {{0, target}});
}

void LateGame::endBattle(bool won)
{
    // Takes away the finger that fight leaves pressed.
    rt::director().input().queueCancelAll();
    qnStageProgress& stage = *qnBattle::getCurrentStageProgress();
    // A win kills an enemy made for the purpose, a loss kills the tower. A battle already over
    // keeps its result, whatever won says.
    if (!stage.isEndStage())
        stage.killObject(won ? stage.createNpc("npc_1", Faction::Enemy, 1, FIELD_OF_FIRE.centre(), true)
                             : qnBattle::getTower());
    m_pilot.wait(RESULT_SECONDS);
}

void LateGame::goHome()
{
    switchState(StateName::MAIN);
    m_pilot.run("until st_main\nwait 1");
}

int LateGame::draw()
{
    rt::director().draw({{}, WINDOW});
    return rt::director().drawCalls();
}
