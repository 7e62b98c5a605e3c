#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

#include <cstdint>
#include <string>

class qnWeapon;

/// All that a battle asks of the screen around it. The defaults stand for no screen at all.
class qnBattleListener : public rt::Watchable {
public:
    virtual ~qnBattleListener() = default;

    // One of these two is called, once, when the stage is over.
    virtual void showResult(bool /*cleared*/) {}
    virtual void showEndCinemaScene(const std::string& /*file*/, int /*sceneIndex*/) {}

    /// True when the lesson is shown. The battle then enters tutorial mode, stops the main weapon and pauses the map,
    /// and the listener undoes all three when the lesson has been read.
    virtual bool showWarpTutorial() { return false; }
    /// The first boss has just appeared, and the player has not yet been taught about bosses.
    virtual void showBossTutorial(std::int64_t /*bossId*/) {}
    /// While a finger drags a magic to where it will strike. A lesson that falls due then waits for the finger to be
    /// lifted, since opening would call the magic off.
    virtual bool isAimingMagic() const { return false; }

    virtual qnWeapon* getCurrentMainWeapon() { return nullptr; }
    virtual void resetAllCooltime() {}
    virtual void showReloadRemainEffect() {}

    // Where what is collected flies to, in window points.
    virtual rt::Vec2 getResourceStripPos() const { return {}; }
    virtual rt::Vec2 getGameUiItemPos(int /*itemIndex*/) const { return {}; }
};
