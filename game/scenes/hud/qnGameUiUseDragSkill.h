#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

class qnSprite;
class qnWeapon;
namespace rt {
struct Touch;
}

/// Strikes a point of the map with a magic and starts its cool-down.
void castMagic(qnWeapon& magic, rt::Vec2 mapPoint);

/// One drag from the magic button: a marker of the magic's range follows the finger, and the magic strikes where the
/// finger is lifted. Coming back to the start calls it off.
class qnGameUiUseDragSkill {
public:
    /// The weapon outlives the drag.
    void initSkill(qnWeapon& weapon, rt::Vec2 mapPoint);
    void onTouchMoved(const rt::Touch& touch);
    /// True when it was released over the field.
    bool onTouchEnded(const rt::Touch& touch);
    /// Takes the marker away. Nothing is cast after this.
    void cancel();
    /// Until the magic is cast or called off.
    bool isAiming() const { return static_cast<bool>(m_marker); }

private:
    /// Moves the marker under the finger and gives that point of the map.
    rt::Vec2 follow(const rt::Touch& touch);
    bool isNearStart(rt::Vec2 mapPoint) const;
    void useSkill(rt::Vec2 mapPoint);

    qnWeapon* m_weapon = nullptr;
    rt::WeakRef<qnSprite> m_marker; ///< Null once the drag is over or called off.
    rt::Vec2 m_start{};
    bool m_leftStart = false;
};
