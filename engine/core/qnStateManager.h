#pragma once

#include "engine/core/qnSingleton.h"

#include <string>
#include <string_view>

/// Remembers the name of the current scene state, such as "st_game". It is empty until the first scene is made.
class qnStateManager : public qnSingleton<qnStateManager> {
public:
    void setCurrentState(std::string_view name) { m_currentState = name; }
    const std::string& getCurrentState() const { return m_currentState; }

private:
    std::string m_currentState;
};
