#pragma once

#include "runtime/Application.h"

#include <memory>

class qnDamagedPackNotice;
class qnEngineRoot;
class qnGame;
class qnScreenFlow;

/// The game as its host sees it. Destroying it, while the director still lives, takes down all that the launch made,
/// so another can be launched in the same process.
class qnApplication : public rt::Application {
public:
    qnApplication();
    ~qnApplication() override;

    rt::ContextAttributes contextAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    std::unique_ptr<qnDamagedPackNotice> m_damagedPackNotice;
    std::unique_ptr<qnEngineRoot> m_engineRoot;
    std::unique_ptr<qnScreenFlow> m_screenFlow;
    std::unique_ptr<qnGame> m_game;
};
