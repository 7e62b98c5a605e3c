/*
 * Turns an AI type word into the table entry that can build that AI. An entry pairs its word with
 * a function that creates a new AI on each call, and with flags about the unit itself. findAiKind
 * hands out a pointer into the constant table, so it stays valid while the program runs and the
 * caller must not free it.
 */
#include "game/battle/ai/qnAiFactory.h"

#include "game/battle/ai/qnAiBosses.h"
#include "game/battle/ai/qnAiScripted.h"
#include "game/battle/ai/qnAiVariants.h"

#include <algorithm>

namespace {

// Gives the AI classes one function signature, so that the table can store them as plain pointers.
// Ai needs a constructor without arguments.
template <typename Ai>
std::unique_ptr<qnAiBase> make()
{
    return std::make_unique<Ai>();
}

// Keep the words unique, as the search stops at the first match. Words may share a class: "normal"
// and "cave_normal" differ only in the invulnerable flag.
constexpr qnAiKind AI_KINDS[] = {
    {"normal", make<qnAiBase>},
    {.name = "cave_normal", .make = make<qnAiBase>, .invulnerable = true},
    {"ufo", make<qnAiUfo>},
    {"build", make<qnAiBuild>},
    {"ladder_up", make<qnAiLadderUp>},
    {"assault_heal", make<qnAiAssaultHeal>},
    {"assault_normal", make<qnAiAssaultNormal>},

    {"wander", make<qnAiWander>},
    {.name = "cave_wander", .make = make<qnAiCaveWander>, .invulnerable = true},
    {"cave", make<qnAiCave>},
    {"rescue", make<qnAiRescue>},
    {"fall_down", make<qnAiFallDown>},
    {.name = "target_shielder", .make = make<qnAiTagetShielder>, .invulnerable = true},
    {"ony_move_attack", make<qnAiOnlyMoveAndAttack>},

    {"time_stop", make<qnAiTimeStop>},
    {"assault", make<qnAiAssault>},
    {"assault_33", make<qnAiAssault_33>},
    {"assault_npc_126", make<qnAiAssault_npc_126>},
    {"assault_bomb", make<qnAiAssaultBomb>},
    {"rain_bomb", make<qnAiRainBomb>},
    {"defender", make<qnAiDefender>},
    {"bunker", make<qnAiBunker>},

    {"heli", make<qnAiHelicopter>},
    {.name = "boss_priate_ship", .make = make<qnAiBossPriateShip>, .flippedSprite = true},
    {"boss_molamola", make<qnAiBossMolaMola>},
    {"boss_mukity", make<qnAiBossMukity>},
    {"boss_mukity_2", make<qnAiBossMukity_2>},
    {"boss_mukity_3", make<qnAiBossMukity_3>},
    {"boss_elephant", make<qnAiBossElephant>},
    {"boss_crocodile", make<qnAiBossCrocodile>},
    {"boss_snowman", make<qnAiBossSnowMan>},
    {"boss_servant", make<qnAiBossServant>},
    {"boss_drill", make<qnAiBossDrill>},
    {"boss_mole", make<qnAiBossMole>},
    {"boss_dragon", make<qnAiBossDragon>},
    {"boss_bokruk1", make<qnAiBossBokruk1>},
    {"boss_bokruk2", make<qnAiBossBokruk2>},
    {"boss_squid", make<qnAiBossSquid>},
};

} // namespace

const qnAiKind* findAiKind(std::string_view aiType)
{
    // Compares the whole word, case included, so odd spellings such as "boss_priate_ship" must
    // match the data exactly.
    const qnAiKind* kind = std::ranges::find(AI_KINDS, aiType, &qnAiKind::name);
    return kind == std::end(AI_KINDS) ? nullptr : kind;
}
