#pragma once

#include "game/battle/stage/qnAppObjectManager.h"
#include "tools/pilot/campaign/Hand.h"

#include <array>
#include <random>

struct qnWeaponData;

namespace pilot {

/// Fights one battle. It knows only the enemies that are in view, and aims near where they were when it last looked.
class Gunner {
public:
    explicit Gunner(Hand& hand) : m_hand(hand) {}

    /// Looks once, and does the most pressing thing.
    void act();

private:
    enum Slot { RepairItem, PowerItem, CooltimeItem, MagicButton, HeroButton, TroopButton, SlotCount };

    void shootAt(const qnDefaultObject& enemy);
    bool tapMarked(const qnUnitList& enemies);
    bool useItem(const qnUnitList& enemies);
    bool useSkill(const qnUnitList& enemies);
    /// Whether the button's shade is gone and its cost can be paid. If so, it counts as used from now.
    bool claim(Slot slot, const qnWeaponData& row);
    static rt::Vec2 buttonOf(Slot slot);

    Hand& m_hand;
    std::array<float, SlotCount> m_readyAt{}; ///< In seconds of play.
    std::minstd_rand m_tremor;                ///< Its own, so that it takes nothing from the game's chance.
};

} // namespace pilot
