#pragma once

#include "game/data/ids/Stages.h"
#include "runtime/scene/Node.h"

#include <array>

class qnLayerTimeGuage;
class qnWindowMap;

/// The side stages on the world map. An open one shows a gauge while it cools down, and an effect once it is ready.
class qnMiniRegions {
public:
    explicit qnMiniRegions(qnWindowMap& map) : m_map(map) {}

    /// The foot of its landmark, in map points.
    static rt::Vec2 getPlace(int miniRegion);

    void initMiniRegion();
    void update();
    /// Starts or refuses the one at that map position, if there is one.
    static void onClicked(rt::Vec2 position);

private:
    static void updateCoolDown(int miniRegion, qnLayerTimeGuage& gauge);
    void updateMiniRegionInfo();
    static void startMiniRegion(int miniRegion);

    qnWindowMap& m_map;
    std::array<rt::WeakRef<qnLayerTimeGuage>, MiniRegion::Count> m_gauges;
};
