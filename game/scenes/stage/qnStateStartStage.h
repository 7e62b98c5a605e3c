#pragma once

#include "game/data/tables/battle/qnStageData.h"
#include "game/scenes/qnState.h"

#include <set>

class qnLayerLoading;
struct qnGameObjectData;
struct qnWeaponData;

/// The scene between the choice of a stage and its battle. Whoever makes it adds a qnLayerStartStage.
class qnStateStartStage : public qnState<qnStateStartStage> {
public:
    bool init();
};

/// Loads every sprite that a stage will need, so that the battle never stalls on a texture, and then starts it.
class qnLayerStartStage : public rt::Layer {
public:
    void startStage(const qnStageData& stage);
    void update(float dt) override;

private:
    void addLoadingSpriteEquippedWeapon();
    void addLoadingSpritesForStage();
    void addLoadingSpritesForNpc(const std::string& objectId);
    void addLoadingSprites(const qnGameObjectData& unit);
    void addLoadingSprites(const qnWeaponData& weapon);
    void addLoadingSprites(std::initializer_list<std::string_view> spriteIds);
    void startBattle();

    rt::WeakRef<qnLayerLoading> m_loading;
    qnStageData m_stage;
    std::set<std::string> m_queuedObjects;
    bool m_firstFrameDone = false;
    int m_framesSinceLoaded = 0;
};
