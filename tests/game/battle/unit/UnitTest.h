#pragma once

#include "engine/sprite/qnSpriteList.h"
#include "game/battle/ai/qnAiBase.h"
#include "tests/support/battle/HeadlessBattle.h"

#include <gmock/gmock.h>

namespace test {

/// A battle for looking at one unit at a time.
class UnitTest : public testing::Test, public HeadlessBattle {
public:
    static constexpr float TOWER_X = TOWER_SCREEN_X;
    static constexpr rt::Vec2 MIDFIELD{600, GROUND_LINE_Y};

    UnitTest() { startBattle(); }

    /// Spawns a unit of a new row that is like a soldier but for those cells.
    Unit spawnSoldier(const std::string& cells, rt::Vec2 pos = MIDFIELD, Faction faction = Faction::Enemy,
                      bool boss = false)
    {
        const std::string id = "soldier_" + std::to_string(++m_rowCount);
        addRow(id, "soldier", cells);
        return spawn(id, pos, faction, boss);
    }

    /// One that stands still and does nothing.
    Unit spawnDummy(const std::string& cells = {}, rt::Vec2 pos = MIDFIELD, Faction faction = Faction::Enemy)
    {
        return spawnSoldier("ai_type=, move_speed=0" + (cells.empty() ? "" : ", " + cells), pos, faction);
    }

    bool reaches(const qnDefaultObject* unit, AiState state, float seconds = 30)
    {
        return runUntil([=] { return stateOf(unit) == state; }, seconds);
    }
    bool towerGetsHurt(float seconds = 30)
    {
        return runUntil([before = towerDamage()] { return towerDamage() > before; }, seconds);
    }
    bool appears(const std::string& id, float seconds = 30)
    {
        return runUntil([&] { return !unitsOf(id).empty(); }, seconds);
    }

    static float towerDamage() { return tower().getMaxHealth() - tower().getHealth(); }
    static AiState stateOf(const qnDefaultObject* unit) { return unit->getAiBase()->getAiState(); }
    static std::string poseOf(const qnDefaultObject* unit)
    {
        return static_cast<const qnSpriteList*>(unit->getSprite())->getSpriteState();
    }
    static qnDamageResult hit(qnDefaultObject* unit, const qnDamageData& damage)
    {
        return unit->setDamageAndGetDamageResult(nullptr, damage);
    }
    template <typename... Items>
    static void tell(qnDefaultObject* unit, UnitCommand command, const Items&... items)
    {
        unit->setMessage(qnMessage(command, items...));
    }

private:
    int m_rowCount = 0;
};

inline auto Between(float low, float high)
{
    return testing::AllOf(testing::Ge(low), testing::Le(high));
}

/// Names each case of a table after its `name`, with whatever cannot be part of a test's name left out.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](unsigned char c) { return !std::isalnum(c); }, '_');
        return name;
    }
};

} // namespace test
