// The castle as its parts draw it, on windows of every shape, at the place where each battle starts it.

#include "engine/sprite/qnSprite.h"
#include "game/data/ids/PartsTypes.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"
#include "runtime/scene/Sprite.h"
#include "tests/game/battle/baked/BakedBattleTest.h"

namespace {

constexpr int LOOKS = 5; ///< One at each grade.
constexpr std::array FIELDS{FieldType::Land, FieldType::Water, FieldType::Sky};
constexpr float LOOK_SECONDS = 1; ///< Longer than a loop of any part's animation.

/// At the design size, at 16:9 and at the widest.
struct CastleArtTest : BakedBattleTest, testing::WithParamInterface<rt::Vec2> {
    CastleArtTest() : BakedBattleTest(GetParam())
    {
        progress().inventoryCapacity = progress().getInventorySize() + LOOKS * CastleSlot::Count;
    }

    /// Equips a part of that look in every slot of the castle.
    static void equipLook(int look)
    {
        const qnUpgradePartsManager& parts = *qnUpgradePartsManager::getInstance();
        for (int slot = 0; slot < CastleSlot::Count; ++slot) {
            const int index =
                parts.getRandomParts(PartsCategory::OneType, getUpgradePartsTypeByCastleParts(slot), look, look);
            progress().castlePartsSlot[slot] =
                progress().addToInventory(parts.makeUpgradePartsDataAppliedRandom(index, true, look), true);
        }
    }

    /// Where a picture of the castle, if any, reaches past a side of the window.
    static std::optional<rt::Rect> findCutPicture(rt::Node& node, float windowWidth)
    {
        if (!node.isVisible())
            return std::nullopt;
        if (const auto* picture = dynamic_cast<const rt::Sprite*>(&node); picture && picture->getTexture()) {
            const rt::Rect box = node.getWorldBoundingBox();
            if (box.origin.x < 0 || box.max().x > windowWidth)
                return box;
        }
        for (rt::Node* child : node.getChildrenInDrawOrder()) {
            if (std::optional<rt::Rect> cut = findCutPicture(*child, windowWidth))
                return cut;
        }
        return std::nullopt;
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, CastleArtTest,
                         testing::Values(rt::Vec2{960, 640}, rt::Vec2{1920, 1080}, rt::Vec2{2340, 1080}));

TEST_P(CastleArtTest, EveryLookShowsWholeBetweenTheSidesOfTheWindowWhereTheBattleStarts)
{
    for (int look = 1; look <= LOOKS; ++look) {
        equipLook(look);
        for (const FieldType field : FIELDS) {
            stage.field_type = field;
            startBattle();
            ASSERT_EQ(tower().getSprite()->getSpriteName(), "castle_middle_" + std::to_string(look));
            std::optional<rt::Rect> cut;
            runUntil([&] { return (cut = findCutPicture(tower(), GetParam().x)).has_value(); }, LOOK_SECONDS);
            EXPECT_FALSE(cut) << "look " << look << " in field " << static_cast<int>(field) << ": a picture at "
                              << cut->origin.x << ", " << cut->origin.y << " of size " << cut->size.x << " x "
                              << cut->size.y;
        }
    }
}

} // namespace
