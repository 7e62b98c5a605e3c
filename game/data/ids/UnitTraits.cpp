/*
 * Translates the words of table cells into the numbers that describe a unit. Object types, move
 * types and AI actions are sets: bitsOfWords splits the cell and joins the bit of each word that
 * it finds in the list it was given. Grade and skill are single words, whose position in a list is
 * the enumerator itself. The functions keep no state.
 */
#include "game/data/ids/UnitTraits.h"

#include "engine/util/qnLib.h"
#include "game/data/reader/Words.h"

#include <array>
#include <span>

namespace {

struct BitWord {
    std::string_view word;
    int bit;
};

constexpr BitWord OBJECT_TYPE_WORDS[] = {
    {"tower", ObjectType::Tower},       {"npc", ObjectType::Npc},     {"soldier", ObjectType::Soldier},
    {"building", ObjectType::Building}, {"spawn", ObjectType::Spawn},
};

constexpr BitWord MOVE_TYPE_WORDS[] = {
    {"ground", MoveType::Ground},
    {"fly", MoveType::Fly},
    {"fall", MoveType::Fall},
    {"ladder", MoveType::Ladder},
    {"horz", MoveType::Horz},
    {"water", MoveType::Water},
    {"bee", MoveType::Bee},
    {"angle", MoveType::Angle},
    {"vert", MoveType::Vert},
    {"tower_ground", MoveType::TowerGround},
    {"tower_air", MoveType::TowerAir},
    {"spring", MoveType::Spring},
};

constexpr BitWord AI_ACTION_WORDS[] = {
    {"hit_and_move", AiAction::HitAndMove},
    {"hit_and_runaway", AiAction::HitAndRunaway},
    {"hit_and_run", AiAction::HitAndRun},
    {"wander_and_attack", AiAction::WanderAndAttack},
    {"hit_and_out", AiAction::HitAndOut},
    {"reflect", AiAction::Reflect},
    {"hit_and_transform_to", AiAction::HitAndTransformTo},
    {"boom_when_no_enemy", AiAction::BoomWhenNoEnemy},
    {"hit_and_move_far", AiAction::HitAndMoveFar},
    {"wander_far", AiAction::WanderFar},
    {"hit_times_and_fast_out", AiAction::HitTimesAndFastOut},
};

// The position is the ObjectGrade, so "noop" gives None, just as an unknown word does.
constexpr std::array GRADE_WORDS{"noop", "normal", "boss"};

// In the order of SkillId from Melee = 0; a new name goes to the place of its enumerator.
constexpr std::array SKILL_NAMES{"melee",     "range",       "debuff",      "lightning", "lightning_bomb",
                                 "rescue",    "spawn",       "spawn_clone", "whirlwind", "coil",
                                 "bomb",      "build",       "rect",        "heal",      "line_attack",
                                 "ladder_up", "fill_screen", "shark",       "center"};
// Catches a name or enumerator added on one side alone, but not two names that are swapped.
static_assert(SKILL_NAMES.size() == static_cast<std::size_t>(SkillId::Center) + 1);

// Words must match whole, so "hit_and_run" is not taken for "hit_and_runaway". "ground;fly" gives
// 0x1 | 0x2 = 0x3; a repeated word changes nothing, and a cell with no known word gives 0.
int bitsOfWords(std::string_view words, std::span<const BitWord> known)
{
    int bits = 0;
    for (const std::string& word : qnLib::Tokenize(words, ";")) {
        if (const auto found = std::ranges::find(known, word, &BitWord::word); found != known.end())
            bits |= found->bit;
    }
    return bits;
}

} // namespace

int getGameObjectType(std::string_view words)
{
    return bitsOfWords(words, OBJECT_TYPE_WORDS);
}

int getMoveTypeByString(std::string_view words)
{
    return bitsOfWords(words, MOVE_TYPE_WORDS);
}

int getAiActionType(std::string_view words)
{
    return bitsOfWords(words, AI_ACTION_WORDS);
}

ObjectGrade getGameObjectGrade(std::string_view word)
{
    return enumOfWord(GRADE_WORDS, word, ObjectGrade::None);
}

SkillId getGameObjectSkillId(std::string_view name)
{
    return enumOfWord(SKILL_NAMES, name, SkillId::None);
}
