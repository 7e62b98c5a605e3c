#pragma once

#include "game/lobby/upgrade/qnUpgradePage.h"

struct qnUpgradeData;

/// What the main-weapon and the weapon-skill page share: five upgrade lines on a ring and, in its middle, a sixth that
/// rises only as far as the five allow.
class qnWindowUpgradeLines : public qnUpgradePage {
protected:
    static constexpr int LINE_COUNT = 6;
    static constexpr int GATED_LINE = 5;

    struct Slot {
        int line;
        const char* button;
    };

    struct Look {
        const char* background;
        std::array<Slot, LINE_COUNT> slots;
        const char* gatedLineName; ///< Ends the ids of the gate's texts.
    };

    explicit qnWindowUpgradeLines(const Look& look) : m_look(look) {}

    virtual int getLevel(int line) const = 0;
    virtual void setLevel(int line, int level) = 0;
    virtual const qnUpgradeData& getRow(int line, int level) const = 0;
    /// The values at the current level and, unless that is the maximum, at the next.
    virtual std::string describeLevels(int line) const = 0;
    virtual std::string getDetailText(int line) const = 0;

    virtual bool isGateOpen() const = 0;
    /// What the five lines must reach before the sixth may rise to a level.
    virtual int getRequiredLevel(int gatedLevel) const = 0;
    /// Further markup for a shut gate.
    virtual std::string getGateNote() const { return ""; }

    void initUpgradeWindows() override;

private:
    void setPageItem(rt::Menu& menu, int page, const std::string& name, int slotInPage, int order) override;
    void selectItem(bool byPlayer) override;
    rt::Vec2 getSubItemPos(int slot) const override { return getRingPos(slot); }
    void clickButton(int kind) override;
    void doRequireUpdateUpgradeWindow(int kind) override;

    void updateUpgradeInfo(int line, bool byPlayer);
    void offerUpgrade();
    bool isHeldByGate() const;
    std::string explainGate(bool byPlayer);
    void clickUpgrade();

    Look m_look;
    bool m_warnedOnce = false;
};
