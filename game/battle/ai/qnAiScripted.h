#pragma once

#include "game/battle/ai/qnAiBase.h"

/// An AI with no state machine: it is started once, and heeds neither events nor commands.
class qnAiScripted : public qnAiBase {
public:
    void update(float /*dt*/) override {}
    void handleMessage(const qnMessage& /*message*/) override {}
    void setEvent(AiEvent /*event*/) final {}
    void setAiState(AiState state) final;

protected:
    /// The unit is moving along its first direction unless this stops it.
    virtual void start() {}

private:
    bool m_started = false;
};

/// Stands still and does nothing.
class qnAiTimeStop : public qnAiScripted {
protected:
    void start() override;
};

/// A summoned troop: it runs straight across the screen, and strikes at its skill's interval.
class qnAiAssault : public qnAiScripted {
public:
    void update(float dt) override;

private:
    float m_checkTimer = 0;
};

/// A troop that patrols the first screen from end to end.
class qnAiAssault_npc_126 : public qnAiAssault {
public:
    void update(float dt) override;

private:
    float m_waitSeconds = 0;
};

/// A patrol that shows its run from the start.
class qnAiAssault_33 : public qnAiAssault_npc_126 {
protected:
    void start() override { startRunning(); }
};

/// Bursts on the ground, in a column as high as the screen.
class qnAiAssaultBomb : public qnAiScripted {
public:
    void update(float dt) override;
};

/// Drops straight down and bursts on the ground.
class qnAiRainBomb : public qnAiScripted {
public:
    void update(float dt) override;

protected:
    void start() override;
};

/// Rides along with the castle. It can throw damage back, and strike once as it dies.
class qnAiDefender : public qnAiScripted {
public:
    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;

protected:
    void start() override;

private:
    void reflect(const qnMessage& damage);

    rt::Vec2 m_towerOffset{};
    bool m_takingRevenge = false;
};

/// Shelters the units of its side that pass it, and comes with one.
class qnAiBunker : public qnAiScripted {
public:
    void update(float dt) override;
    void handleMessage(const qnMessage& message) override;

protected:
    void start() override;

private:
    void takeInUnits();
    void releaseUnits();

    std::vector<std::int64_t> m_sheltered;
    int m_takenCount = 0;
    float m_checkTimer = 0;
};
