#pragma once

#include "engine/core/qnTypes.h"
#include "engine/object/qnObjectManager.h"
#include "game/battle/qnBattleTypes.h"
#include "game/battle/stage/qnUnitGrid.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Ref.h"

#include <array>
#include <string>
#include <vector>

class qnDefaultObject;
class qnDropItem;
class qnMessage;
class qnSpriteEffectObject;

namespace rt {
class Node;
}

using qnUnitList = std::vector<qnDefaultObject*>;

/// Which units a search takes. One that is flagged for removal is never taken.
struct qnUnitSearch {
    qnFactionForSearch filter;
    int max = 0; ///< Below 1: no limit.
    bool receiveDamageOnly = true;
    bool visibleOnly = true;
    int sides = SearchSide::Any;      ///< Read only by the nearest-first searches.
    const qnUnitList* list = nullptr; ///< The units to look through; all when null.
};

/// The objects of one battle, with the lists and searches that the battle needs.
///
/// A search looks through the units that the grid gives for its area, unless the area is so large that walking the
/// whole list costs less; either way it takes the same units in the same order. A removed object leaves the lists at
/// the end of the update pass, and until then they skip it.
class qnAppObjectManager : public qnObjectManager {
public:
    void update(float dt) override;
    /// The object's type code must be set by now, since it decides the lists that the object enters.
    void addObject(qnObject* object) override;
    void removeObject(qnObject* object) override;
    /// Lists the unit under the faction that it has now.
    void setObjectFaction(qnDefaultObject* unit);
    void addTouchableObject(qnObject* object) { m_touchables.push_back(object); }
    void addCanInBunkerObject(qnDefaultObject* unit) { m_bunkerUnits.push_back(unit); }
    const qnUnitList& getCanInBunkerObjectList() const { return m_bunkerUnits; }
    /// Oldest first. Outside the update pass it holds no unit that has left.
    const qnUnitList& getUnits() const { return m_units; }
    /// The units of the player's or the enemy's side, by their height when the last of them joined. A search for that
    /// side walks them backwards.
    const qnUnitList& getFactionUnits(Faction faction) const { return getFactionList(faction); }

    int getFactionObjectSize(Faction faction, bool aliveOnly) const;
    /// The unit with that id, dead or alive.
    qnDefaultObject* getUnit(std::int64_t id) const;
    qnDefaultObject* getAliveObject(std::int64_t id, bool receiveDamageOnly = true) const;

    // The nearest that overlaps the square of that reach around the point.
    qnDropItem* findItem(rt::Vec2 point, float reach) const;
    qnObject* findTouchableObject(rt::Vec2 point, float reach) const;

    // In list order, backwards: the newest of all units first, or the highest of one faction.
    qnUnitList findObjects(rt::Vec2 point, float radius, const qnUnitSearch& search) const;
    qnUnitList findBasisObjects(const qnRect<float>& rect, const qnUnitSearch& search) const;

    // Nearest first. The circle takes units by their position, the square by their collision rectangle.
    qnUnitList findCloseBaseObjectList(rt::Vec2 point, float radius, const qnUnitSearch& search) const;
    qnUnitList findCloseBaseObjectListInSquare(rt::Vec2 point, float reach, const qnUnitSearch& search) const;

    void sendMessage(const qnMessage& message, Faction faction);
    void addGlobalDebuff(const qnDefaultObject* caster, const std::string& name, float duration);

    /// Shows an effect until its animation ends.
    qnSpriteEffectObject* addSpriteEffectObject(rt::Node* parent, const std::string& spriteId, rt::Vec2 pos);
    /// `life` is in seconds, or one of the lifetimes of qnSpriteEffectObject.
    qnSpriteEffectObject* addSpriteEffectObject(rt::Node* parent, const std::string& spriteId, rt::Vec2 pos, float life,
                                                bool flipY = false, bool flipX = false);

private:
    /// Walks the list backwards. `area` holds every unit that passes the test.
    template <typename Test>
    qnUnitList collect(const qnUnitSearch& search, int max, const qnRect<float>& area, const Test& isHit) const;
    qnUnitList& getFactionList(Faction faction) { return m_factions[static_cast<std::size_t>(faction)]; }
    const qnUnitList& getFactionList(Faction faction) const { return m_factions[static_cast<std::size_t>(faction)]; }

    // The base keeps each of these alive until removeObject has taken it out of them.
    qnUnitList m_units;
    std::array<qnUnitList, 2> m_factions; ///< Sorted by y whenever a unit joins.
    std::vector<qnObject*> m_items;
    std::vector<qnObject*> m_touchables;
    qnUnitList m_bunkerUnits;
    qnUnitGrid m_grid;
    std::vector<rt::Ref<qnObject>> m_leaving; ///< Removed in this update pass, and still in the lists.
    mutable qnUnitList m_candidates;
};

/// The square that reaches so far from its centre on every side.
inline qnRect<float> getSquareAround(rt::Vec2 centre, float reach)
{
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
}
