#pragma once

#include "engine/ui/qnWindowMap.h"

#include <memory>
#include <string>

class qnAppObjectManager;
class qnDefaultObject;
class qnMapData;
class qnObject;
struct qnStageData;

/// The battle field. Everything that takes part in the battle is its descendant, so pausing it stops the battle.
///
/// A battle is built in three steps: make the map and add it to its parent, qnBattle::initStageProgress, initGameMap.
class qnGameMap : public qnWindowMap {
public:
    qnGameMap();
    ~qnGameMap() override;

    /// Builds the scenery of "background/<name>.tmx", and the castle.
    void initGameMap(const std::string& name);
    void initMap(rt::Node* content, int zOrder) override;

    qnAppObjectManager* getAppObjectManager() const { return m_objects.get(); }
    qnDefaultObject* getTower() const { return m_tower; }
    /// The visible area in map units.
    rt::Vec2 getScreenSize() const;
    /// Well beyond the left, right or top edge of the window.
    bool isOutOfScreen(const qnObject* object) const;
    bool isBeyondRightEdge(const qnObject* object) const;

    /// Writes the castle's health into the progress record, for the next battle.
    void reserveCurrentGameProgress() const;

    void pauseGame();
    void resumeGame();

private:
    void createMap(const qnMapData& map, int zoneSize);
    rt::Node* addStillLayer(rt::Vec2 size, int zOrder);
    void initTower(const qnStageData& stage);
    qnRect<float> getScreenRect(const qnObject* object) const;

    std::unique_ptr<qnAppObjectManager> m_objects;
    rt::WeakRef<qnDefaultObject> m_tower;
};
