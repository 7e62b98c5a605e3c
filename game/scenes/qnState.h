#pragma once

#include "game/data/ids/States.h"
#include "runtime/scene/Layer.h"

#include <string>

/// Makes the name the current state and gives an empty scene for it.
rt::Scene* createStateScene(const std::string& stateName);

/// Replaces the running scene with a new one of that StateName.
void switchState(const std::string& stateName);

/// The base of a layer that fills a scene: `class qnStateMain : public qnState<qnStateMain>`.
template <class State>
class qnState : public rt::Layer {
public:
    /// The scene is empty when the state's `init` fails.
    static rt::Scene* createScene(const std::string& stateName)
    {
        rt::Scene* scene = createStateScene(stateName);
        scene->addChild(rt::make<State>());
        return scene;
    }
};
