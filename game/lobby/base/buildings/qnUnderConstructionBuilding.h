#pragma once

#include "runtime/scene/Node.h"

#include <vector>

class qnSprite;

/// The workers in front of a building site, who hammer, walk to another spot and rest. It is a child of the site.
class qnUnderConstructionBuilding : public rt::Node {
public:
    void initWorker(int count);
    void update(float dt) override;

private:
    enum class State { Hammer, Walk, Rest };

    struct qnWorkerData {
        rt::Ref<qnSprite> sprite;
        rt::Vec2 position{};
        rt::Vec2 target{};
        float restTime = 0; ///< Seconds left.
        float speed = 0;    ///< Points a second.
        State state = State::Hammer;
        int strokesLeft = 0;
    };

    static void setWorkerState(qnWorkerData& worker, State state);
    static void updateWorker(qnWorkerData& worker, float dt);

    std::vector<qnWorkerData> m_workers;
};
