#include "game/scenes/result/ResultPanel.h"

#include "game/data/save/qnGameResourceData.h"
#include "game/ui/Digits.h"

#include <algorithm>

namespace {

// The centres of the icons in the panel.
constexpr rt::Vec2 CLEAR_GOLD_POS{175, 197};
constexpr rt::Vec2 FAIL_GOLD_POS{174, 151};
constexpr rt::Vec2 LOOT_STEP{0, -39};
constexpr rt::Vec2 FIRST_REWARD_POS{175, 105};
constexpr rt::Vec2 REWARD_STEP{0, -53};

constexpr float AMOUNT_RIGHT = 340;
constexpr int ROW_Z = 2;

void addRow(rt::Node& panel, const qnGameResourceData& amounts, int resource, rt::Vec2 iconPos)
{
    addSprite(panel, RESOURCE_ICONS[resource], {.at = iconPos, .anchor = rt::ANCHOR_CENTRE, .z = ROW_Z});
    // More may have been spent than was picked up, and the digits have no minus sign.
    addDigits(panel, Digits::AMOUNT, std::to_string(std::max(0, amounts.getValue(resource))),
              {.at = {AMOUNT_RIGHT, iconPos.y - 1}, .anchor = rt::ANCHOR_RIGHT, .z = ROW_Z});
}

} // namespace

void addLootRows(rt::Node& panel, const qnGameResourceData& loot, bool cleared)
{
    const rt::Vec2 goldPos = cleared ? CLEAR_GOLD_POS : FAIL_GOLD_POS;
    addRow(panel, loot, Resource::Gold, goldPos);
    addRow(panel, loot, Resource::Prisoner, goldPos + LOOT_STEP);
}

void addRewardRows(rt::Node& panel, const qnGameResourceData& reward)
{
    rt::Vec2 position = FIRST_REWARD_POS;
    for (int resource = 0; resource < Resource::Count; ++resource) {
        if (reward.getValue(resource) > 0) {
            addRow(panel, reward, resource, position);
            position += REWARD_STEP;
        }
    }
}
