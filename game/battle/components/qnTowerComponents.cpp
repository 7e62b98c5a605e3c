/*
 * Shows the castle's health as fires and refills its mana. A damage or refresh command turns the
 * health ratio into a number of fires, and sprites are added or dropped to match. The mana runs on
 * a timer of its own and goes straight into the saved progress.
 */
#include "game/battle/components/qnTowerComponents.h"

#include "engine/sprite/qnSpriteManager.h"
#include "game/data/save/qnSave.h"

#include <algorithm>

namespace {

struct Fire {
    float healthRatio; ///< It burns at this share of the castle's health and below.
    rt::Vec2 pos;
};
// Keep the shares falling: the number of shares reached also decides which fires burn, from the
// first on.
constexpr Fire FIRES[qnTowerHealth::MAX_HEALTH_STATE] = {{0.75f, {-29, 43}}, {0.5f, {27, 45}}, {0.333f, {-31, 82}}};
constexpr const char* FIRE_SPRITE = "effect_83";
constexpr int FIRE_Z = 100;

constexpr float MANA_INTERVAL = 3;
constexpr float MANA_SHARE = 0.01f;

} // namespace

int qnTowerHealth::getHealthState(float ratio)
{
    // A ratio of 0.4 reaches 0.75 and 0.5 but not 0.333, so two fires burn.
    return static_cast<int>(std::ranges::count_if(FIRES, [=](const Fire& fire) { return ratio <= fire.healthRatio; }));
}

void qnTowerHealth::handleMessage(const qnMessage& message)
{
    const UnitCommand command = getUnitCommand(message);
    if (command == UnitCommand::Damage || command == UnitCommand::RefreshTowerHealth)
        updateTowerBurnEffect();
}

void qnTowerHealth::updateTowerBurnEffect()
{
    const auto burning = static_cast<std::size_t>(getHealthState(unit().getHealthRatio()));
    for (std::size_t index = 0; index < m_fires.size(); ++index) {
        qnScopedNode<qnSprite>& fire = m_fires[index];
        // A fire that already burns is left as it is, and one whose sprite could not be made is
        // tried again at the next command.
        if (index >= burning) {
            fire.reset();
        } else if (qnSprite* sprite = fire ? nullptr : qnSpriteManager::makeResourceSprite(FIRE_SPRITE)) {
            sprite->setPosition(FIRES[index].pos);
            unit().addChild(sprite, FIRE_Z);
            fire.reset(sprite);
        }
    }
}

void qnTowerBuffComponent::update(float dt)
{
    if (!m_manaTimer.tick(dt, MANA_INTERVAL))
        return;
    qnSave& save = *qnSave::getInstance();
    const float maxMana = save.getCurrentMaxTowerStat()[Stat::Mana];
    float& mana = save.getGameProgressDataRef().castleMana;
    // With a maximum of 500 and a hero stat of 2, each tick adds 5 + 2 = 7, so 497 ends at 500.
    mana = std::min(mana + maxMana * MANA_SHARE + save.getCurrentMaxHeroStat()[Stat::Mana], maxMana);
}
