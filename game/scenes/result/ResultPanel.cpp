#include "game/scenes/result/ResultPanel.h"

#include "game/data/save/qnGameResourceData.h"
#include "game/ui/Digits.h"

#include <algorithm>
#include <vector>

namespace {

// The centres of the icons in the panel.
constexpr rt::Vec2 CLEAR_GOLD_POS{175, 197};
constexpr rt::Vec2 FAIL_GOLD_POS{174, 151};
constexpr rt::Vec2 LOOT_STEP{0, -39};
constexpr rt::Vec2 FIRST_REWARD_POS{175, 105};
constexpr float REWARD_STEP = 53;
constexpr float MAX_REWARD_SPAN = 68; ///< From the first row to the last. More than two rows move closer together.
constexpr float ICON_SIZE = 40;

constexpr float AMOUNT_RIGHT = 340;
constexpr int ROW_Z = 2;

void addRow(rt::Node& panel, const qnGameResourceData& amounts, int resource, rt::Vec2 iconPos, float iconScale = 1)
{
    addSprite(panel, RESOURCE_ICONS[resource],
              {.at = iconPos, .anchor = rt::ANCHOR_CENTRE, .scale = iconScale, .z = ROW_Z});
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
    std::vector<int> resources;
    for (int resource = 0; resource < Resource::Count; ++resource)
        if (reward.getValue(resource) > 0)
            resources.push_back(resource);

    const float gaps = std::max(1.0f, static_cast<float>(resources.size()) - 1);
    const float step = std::min(REWARD_STEP, MAX_REWARD_SPAN / gaps);
    rt::Vec2 position = FIRST_REWARD_POS + rt::Vec2(0, (step * gaps - REWARD_STEP) / 2);
    for (const int resource : resources) {
        addRow(panel, reward, resource, position, std::min(1.0f, step / ICON_SIZE));
        position.y -= step;
    }
}
