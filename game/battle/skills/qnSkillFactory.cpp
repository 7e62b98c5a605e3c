/*
 * Turns the skill type in a unit's row into the matching skill object. The caller owns the result,
 * while the skill works on the owner it was given, which must therefore outlive it.
 */
#include "game/battle/skills/qnMeleeSkills.h"
#include "game/battle/skills/qnRangedSkills.h"
#include "game/battle/skills/qnSpecialSkills.h"

// Returns null for types without an object here, so callers have to check before use.
std::unique_ptr<qnGameObjectSkill> makeGameObjectSkill(qnDefaultObject& owner)
{
    switch (owner.getGameObjectData().skill.type) {
    case SkillId::Melee:
        return std::make_unique<qnGameObjectSkillMelee>(owner);
    case SkillId::Range:
        return std::make_unique<qnGameObjectSkillRange>(owner);
    case SkillId::Lightning:
        return std::make_unique<qnGameObjectSkillLightning>(owner);
    case SkillId::LightningBomb:
        return std::make_unique<qnGameObjectSkillLightningBomb>(owner);
    case SkillId::Rescue:
        return std::make_unique<qnGameObjectSkillRescue>(owner);
    // Both types share one class, which looks at its skill type again when spawning to decide
    // whether the unit is a weakened, scattered clone.
    case SkillId::Spawn:
    case SkillId::SpawnClone:
        return std::make_unique<qnGameObjectSkillSpawn>(owner);
    case SkillId::Whirlwind:
        return std::make_unique<qnGameObjectSkillWhirlwind>(owner);
    case SkillId::Coil:
        return std::make_unique<qnGameObjectSkillCoil>(owner);
    case SkillId::Bomb:
        return std::make_unique<qnGameObjectSkillBomb>(owner);
    case SkillId::Build:
        return std::make_unique<qnGameObjectSkillBuild>(owner);
    case SkillId::Rect:
        return std::make_unique<qnGameObjectSkillRect>(owner);
    case SkillId::Heal:
        return std::make_unique<qnGameObjectSkillHeal>(owner);
    case SkillId::LineAttack:
        return std::make_unique<qnGameObjectSkillLineAttack>(owner);
    case SkillId::LadderUp:
        return std::make_unique<qnGameObjectSkillLadderUp>(owner);
    case SkillId::FillScreen:
        return std::make_unique<qnGameObjectSkillFillScreen>(owner);
    case SkillId::Shark:
        return std::make_unique<qnGameObjectSkillShark>(owner);
    case SkillId::Center:
        return std::make_unique<qnGameObjectSkillCenter>(owner);
    // Listed by name and without a default, so a compiler that checks enum switches can report a
    // SkillId added later and not handled.
    case SkillId::Debuff:
    case SkillId::None:
        break;
    }
    return nullptr;
}
