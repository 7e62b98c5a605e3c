/*
 * Builds the figures of the castle and the hero from the parts that are equipped. Each unique
 * index is looked up in the inventory of the saved progress, which gives the sprite id; the middle
 * part or the body becomes the base, and the other parts are hung on it as children. Moving the
 * base therefore moves the whole figure.
 */
#include "game/data/parts/qnPartsSprites.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

namespace {

/// Where a part sits on the base of its figure.
struct Mount {
    // Relative to the base, whose child the part becomes.
    CVector2<float> pos;
    int z;
};

constexpr Mount TOWER_TOP{{0, 0}, -1};
constexpr Mount TOWER_WEAPON{{49, 124}, 1};
constexpr Mount TOWER_CRADLE{{13, 153}, 2};
constexpr Mount TOWER_MOVE{{0, 0}, 3};
constexpr Mount TOWER_EFFECT{{-29, 82}, -1};
constexpr const char* TOWER_EFFECT_SPRITE = "effect_71";
constexpr qnRect<float> TOWER_BODY{-61, -150, 65, 0};

constexpr Mount HERO_HEAD{{-42, 68}, 1};
constexpr Mount HERO_WEAPON{{-56, 82}, 2};
constexpr Mount HERO_DECO{{-34, 44}, 3};

const char* getMoveSuffix(FieldType field)
{
    return field == FieldType::Water ? "_water" : field == FieldType::Sky ? "_sky" : "";
}

// Null when the list is too short for the slot or the part has no sprite id.
qnSprite* makePartSprite(std::span<const int> equipped, std::size_t slot, const char* suffix = "")
{
    if (slot >= equipped.size())
        return nullptr;
    const std::string spriteId =
        qnSave::getInstance()->getGameProgressData().getUpgradePartsDataInInventory(equipped[slot]).sprite_id;
    // The empty id is tested before the suffix is added; otherwise "_water" alone would be looked
    // up as a sprite.
    return spriteId.empty() ? nullptr : qnSpriteManager::makeResourceSprite(spriteId + suffix);
}

// Passes a null part through, so that callers can chain it with makePartSprite and a missing part
// just leaves a gap.
qnSprite* mount(qnSprite& base, qnSprite* part, const Mount& place)
{
    if (part) {
        part->setPosition(place.pos);
        base.addChild(part, place.z);
    }
    return part;
}

} // namespace

qnPartsSprite makeTowerSpriteByParts(std::span<const int> equipped, FieldType field)
{
    // Comes first because the others need a parent: without it the function returns before any
    // other sprite is made.
    qnSprite* base = makePartSprite(equipped, CastleSlot::Middle);
    if (!base)
        return {};
    mount(*base, makePartSprite(equipped, CastleSlot::Top), TOWER_TOP);
    // May be null in a figure that is otherwise there, so users of qnPartsSprite must test weapon
    // apart from sprite.
    qnSprite* weapon = mount(*base, makePartSprite(equipped, CastleSlot::Weapon), TOWER_WEAPON);
    mount(*base, makePartSprite(equipped, CastleSlot::Cradle), TOWER_CRADLE);
    // The one part that depends on the field: its id gets "_water" or "_sky", and on land stays as
    // it is.
    mount(*base, makePartSprite(equipped, CastleSlot::Move, getMoveSuffix(field)), TOWER_MOVE);
    mount(*base, qnSpriteManager::makeResourceSprite(TOWER_EFFECT_SPRITE), TOWER_EFFECT);

    if (base->isSpriteAnimation()) {
        // An animated base gets the same fixed body in its collision rectangle and in all
        // RECT_COUNT others.
        base->setBaseCollisionRect(TOWER_BODY);
        for (std::size_t index = 0; index < qnSprite::RECT_COUNT; ++index)
            base->setRect(index, TOWER_BODY);
    }
    return {base, weapon};
}

qnPartsSprite makeHeroSpriteByParts(std::span<const int> equipped)
{
    qnSprite* base = makePartSprite(equipped, HeroSlot::Body);
    if (!base)
        return {};
    mount(*base, makePartSprite(equipped, HeroSlot::Head), HERO_HEAD);
    qnSprite* weapon = mount(*base, makePartSprite(equipped, HeroSlot::Weapon), HERO_WEAPON);
    mount(*base, makePartSprite(equipped, HeroSlot::Deco), HERO_DECO);
    base->setPosition(HERO_SPRITE_POS);
    return {base, weapon};
}
