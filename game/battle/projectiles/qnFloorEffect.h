#pragma once

#include "engine/object/qnObject.h"
#include "game/battle/qnBattleTypes.h"
#include "game/battle/unit/qnDamageData.h"

#include <string>

/// A patch of ground that strikes every unit on it once a second.
class qnFloorEffect : public qnObject {
public:
    qnFloorEffect();

    /// A negative duration never ends. The caller adds it to the map.
    static qnFloorEffect* make(rt::Vec2 pos, float radius, float duration, const std::string& spriteId,
                               const std::string& hitEffect, const qnDamageData& damage, qnFactionForSearch filter);

    void update(float dt) override;

private:
    void strike();

    qnFactionForSearch m_filter;
    qnDamageData m_damage;
    std::string m_hitEffect; ///< Shown on each unit struck.
    float m_radius = 0;
    bool m_endless = true;
    float m_remainDuration = 0;
    float m_tickRemain = 0;
};
