/*
 * Queues the sprites that a stage can call for, waits for them to load, and then replaces the
 * scene with the battle. The caller hands the stage to startStage, which keeps a copy and collects
 * names from three sources: a fixed list, the equipped weapons and hero skill, and the units of
 * the stage. Units are followed into the units they spawn or turn into, with m_queuedObjects
 * keeping each from being expanded twice. From then on update drives everything: it first frees
 * old textures, then watches the loader and calls startBattle.
 */
#include "game/scenes/stage/qnStateStartStage.h"

#include "engine/audio/qnBGM.h"
#include "game/battle/unit/qnDefaultObject.h"
#include "game/data/hub/qnGame.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/AppConst.h"
#include "game/data/tables/battle/qnGameObjectManager.h"
#include "game/data/tables/battle/qnWeaponManager.h"
#include "game/scenes/boot/qnLayerLoading.h"
#include "game/scenes/hud/Loadout.h"
#include "game/scenes/stage/qnStateGame.h"
#include "game/ui/feedback/qnScreenNotification.h"
#include "runtime/Director.h"
#include "runtime/render/Texture.h"

namespace {

constexpr const char* DEFAULT_MUSIC = "sound/bgm_play";
constexpr int FRAMES_AFTER_LOADING = 2;
constexpr const char* PLAIN_ARROW = "ammo_1"; ///< All the main gun's arrows share its atlas.

/// By the weapon_index of the hero skill.
constexpr std::array<std::string_view, 2> HERO_SKILL_SPRITES[] = {
    {"ammo_40", "effect_61"},
    {"effect_59"},
    {"ammo_hero_0", "effect_58"},
    {"ammo_43"},
    {"ammo_46", "effect_72"},
    {"effect_73"},
    {"effect_74"},
    {"effect_75"},
    {"effect_76"},
    {"ammo_47", "effect_77"},
};

} // namespace

bool qnStateStartStage::init()
{
    qnGame::getInstance()->initShowDebugInfo(this);
    return true;
}

void qnLayerStartStage::startStage(const qnStageData& stage)
{
    qnScreenNotificationManager::getInstance()->clearNotification();
    m_stage = stage;
    m_queuedObjects.clear();
    // The loader has to exist before anything is queued, since the addLoadingSprites overloads all
    // end in it, and startLoading comes last, when the list is complete.
    m_loading = rt::make<qnLayerLoading>();
    addChild(m_loading);
    scheduleUpdate();
    m_framesSinceLoaded = 0;

    addLoadingSprites({"result_back_left", "npc_2000",     "npc_2001",    "effect_53", "effect_54", "effect_55",
                       "effect_66",        "effect_64",    "effect_65",   "effect_63", "effect_60", "effect_69",
                       "effect_58",        "effect_41",    "effect_40",   "effect_42", "effect_44", "effect_43",
                       stun_effect,        disable_effect, freeze_effect, "effect_82", "effect_88"});
    addLoadingSpriteEquippedWeapon();
    addLoadingSpritesForStage();
    m_loading->startLoading();
}

void qnLayerStartStage::addLoadingSpriteEquippedWeapon()
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    // A negative index stands for an empty slot, here and for the troop below.
    if (progress.equippedMagic >= 0) {
        const qnWeaponData& magic = qnWeaponManager::getInstance()->getMagicWeaponData(progress.equippedMagic);
        addLoadingSprites(magic);
        // For a magic weapon param2 is used as a sprite id, while for a troop param1 is the id of
        // the unit it brings, which is expanded like any unit of the stage.
        addLoadingSprites({magic.param2});
    }
    if (progress.equippedTroop >= 0) {
        const qnWeaponData& troop = qnWeaponManager::getInstance()->getTroopWeaponData(progress.equippedTroop);
        addLoadingSprites(troop);
        addLoadingSpritesForNpc(troop.param1);
    }
    const int heroSkill = getHeroSkillRow().weapon_index;
    // The skill's index picks the row directly. The table has ten rows, so 0 to 9 load sprites and
    // any other value loads none; a new skill needs its row at the matching place.
    if (heroSkill >= 0 && heroSkill < std::ssize(HERO_SKILL_SPRITES))
        addLoadingSprites({HERO_SKILL_SPRITES[heroSkill][0], HERO_SKILL_SPRITES[heroSkill][1]});
}

void qnLayerStartStage::addLoadingSpritesForStage()
{
    for (const qnNpcSpawnData& spawn : m_stage.npcList)
        addLoadingSpritesForNpc(spawn.npcId);
    for (const qnBossSpawnData& boss : m_stage.bossList) {
        addLoadingSpritesForNpc(boss.npcId);
        addLoadingSprites({"uigame/bhpbar_0", "uigame/bhpbar_1"});
    }
    for (const qnWaveSpawnData& wave : m_stage.waveList)
        addLoadingSpritesForNpc(wave.npcId);
    if (m_stage.bossHideWaveCount > 0)
        for (const std::string& objectId : m_stage.bossHideWaveIds)
            addLoadingSpritesForNpc(objectId);
}

void qnLayerStartStage::addLoadingSpritesForNpc(const std::string& objectId)
{
    // The id is recorded before the unit is expanded, which is what ends the recursion. If A turns
    // into B and B back into A, A is inserted, then B, and the second insert of A fails, so the
    // walk stops. Empty ids are dropped here, so callers may pass optional fields as they are.
    if (!objectId.empty() && m_queuedObjects.insert(objectId).second)
        addLoadingSprites(qnGameObjectManager::getInstance()->getGameObjectData(objectId));
}

void qnLayerStartStage::addLoadingSprites(const qnGameObjectData& unit)
{
    if (unit.id.empty())
        return;
    const qnGameObjectSkillData& skill = unit.skill;
    addLoadingSprites({unit.sprite_id, unit.hit_effect, unit.dead_effect, skill.projectile_id, skill.skill_effect});
    if (unit.up_cave_cnt > 0)
        addLoadingSprites({"effect_79", "effect_46"});
    // Only for these two skill types is skill_1_param1 read as a unit id.
    if (skill.type == SkillId::Spawn || skill.type == SkillId::SpawnClone)
        addLoadingSpritesForNpc(skill.skill_1_param1);
    addLoadingSpritesForNpc(unit.transform_to);
    addLoadingSpritesForNpc(unit.ai_transform_to);
}

void qnLayerStartStage::addLoadingSprites(const qnWeaponData& weapon)
{
    addLoadingSprites({weapon.use_effect, weapon.ammo, weapon.ammo_boom_effect, weapon.icon_id, weapon.equip_sprite});
}

void qnLayerStartStage::addLoadingSprites(std::initializer_list<std::string_view> spriteIds)
{
    for (const std::string_view spriteId : spriteIds)
        m_loading->addLoadingSprites(std::string(spriteId));
}

void qnLayerStartStage::update(float)
{
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        qnGame::getInstance()->removeReservedRemoveSprite();
        // Runs after the reserved sprites are given up, so that textures only they were holding
        // can go in the same sweep.
        rt::director().textures().removeUnused();
    } else if (m_loading->isEndLoading() && ++m_framesSinceLoaded == FRAMES_AFTER_LOADING) {
        startBattle();
    }
}

void qnLayerStartStage::startBattle()
{
    // Must come before the scene is created, because qnLayerStage::initStage reads the stage from
    // this global.
    g_currentStageData = m_stage;
    qnGame::getInstance()->loadSpriteToMemory(PLAIN_ARROW);
    // The battle would otherwise decode them when it first shows a number.
    for (const char* digits : {qnDefaultObject::DAMAGE_DIGITS, qnDefaultObject::HEAL_DIGITS})
        rt::director().textures().load(digits);
    rt::director().replaceScene(qnStateGame::createScene(StateName::GAME));
    // The extension is added here, so a stage names its music without one; an empty name gives
    // "sound/bgm_play.mp3".
    qnBGM::getInstance()->play((m_stage.bgm.empty() ? DEFAULT_MUSIC : m_stage.bgm) + ".mp3");
}
