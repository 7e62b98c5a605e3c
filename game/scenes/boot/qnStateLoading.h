#pragma once

#include "game/scenes/qnState.h"

#include <cstdint>
#include <optional>

/// The first scene. It starts the game up and loads one resource group a frame, behind the logo and then the title.
class qnStateLoading : public qnState<qnStateLoading> {
public:
    bool init();
    void update(float dt) override;

private:
    void startUp();
    void initLogoLayer();
    void loadResource();
    void showTitle();
    void endLoading();

    std::size_t m_groupsLoaded = 0;
    // In milliseconds; empty until it has happened.
    std::optional<std::int64_t> m_startTime;
    std::optional<std::int64_t> m_titleTime;
    rt::WeakRef<rt::Layer> m_logoLayer;
};
