/*
 * Keeps a battle's objects in lists and a grid, and answers searches over them. Adding an object
 * files it by its type code; joining a faction is a separate step, which also gives the grid the
 * ranks of that side. A removed unit leaves the grid at once but stays in the lists until the
 * update pass sweeps them. Area searches go through collect, which tests candidates from the grid
 * or from a list; the nearest-first ones then sort what it found and cut it to the limit.
 */
#include "game/battle/stage/qnAppObjectManager.h"

#include "game/battle/drops/qnDropItem.h"
#include "game/battle/effects/qnSpriteEffectObject.h"
#include "game/battle/stage/qnBattle.h"
#include "game/battle/unit/qnDefaultObject.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int NO_LIMIT = 0;

// Squared distances sort in the same order as real ones, so no root is taken.
float getSquaredDistance(const qnObject* object, rt::Vec2 point)
{
    const rt::Vec2 offset = object->getPos() - point;
    return glm::dot(offset, offset);
}

auto distanceCompare(rt::Vec2 point)
{
    return [point](const qnObject* a, const qnObject* b) {
        return getSquaredDistance(a, point) < getSquaredDistance(b, point);
    };
}

// The sign is tested because squaring would turn a radius of -5 into 25 and let units pass. A unit
// exactly on the edge is inside.
auto isInCircle(rt::Vec2 centre, float radius)
{
    return
        [=](const qnDefaultObject* unit) { return radius >= 0 && getSquaredDistance(unit, centre) <= radius * radius; };
}

auto isInRect(const qnRect<float>& rect)
{
    return [rect](const qnObject* object) { return object->isCollidedWithRect(rect); };
}

float getHeight(const qnDefaultObject* unit)
{
    return unit->getPos().y;
}

// An undefined height has its own test, because every comparison with it is false and the order
// check alone would let it through.
bool isInHeightOrder(const qnUnitList& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (std::isnan(getHeight(units[i])) || (i > 0 && getHeight(units[i]) < getHeight(units[i - 1])))
            return false;
    }
    return true;
}

// Each flag rules out one half, so flags narrow each other. A unit level with the centre passes:
// with Left and a centre at x 100, units at 90 and 100 stay and one at 101 goes.
bool isOnSides(rt::Vec2 pos, rt::Vec2 centre, int sides)
{
    return !((sides & SearchSide::Left) && pos.x > centre.x) && !((sides & SearchSide::Right) && pos.x < centre.x) &&
           !((sides & SearchSide::Above) && pos.y < centre.y) && !((sides & SearchSide::Below) && pos.y > centre.y);
}

/// Keeps the candidates on the wanted sides, nearest first. Equally near ones keep their order.
qnUnitList findBaseObjectList(qnUnitList candidates, rt::Vec2 point, const qnUnitSearch& search)
{
    std::erase_if(candidates,
                  [&](const qnDefaultObject* unit) { return !isOnSides(unit->getPos(), point, search.sides); });
    if (search.max == 1 && !candidates.empty()) {
        // One pass is enough for a single result. The first of equally near units is found, just
        // as the stable sort below would have it, and the resize drops the rest of the list.
        candidates.front() = *std::ranges::min_element(candidates, distanceCompare(point));
    } else {
        // Each distance is measured once, not at every comparison.
        struct Ranked {
            float distance;
            qnDefaultObject* unit;
        };
        std::vector<Ranked> ranked;
        ranked.reserve(candidates.size());
        for (qnDefaultObject* unit : candidates)
            ranked.push_back({getSquaredDistance(unit, point), unit});
        std::ranges::stable_sort(ranked, std::ranges::less{}, &Ranked::distance);
        std::ranges::transform(ranked, candidates.begin(), &Ranked::unit);
    }
    if (search.max > 0 && std::ssize(candidates) > search.max)
        candidates.resize(search.max);
    return candidates;
}

/// Of two that are equally near, the one that came first.
qnObject* findNearest(const std::vector<qnObject*>& objects, rt::Vec2 point, float reach)
{
    // Reach is tested on the object's rectangle but nearness on its position, so a large object
    // can be found although its position lies outside the square.
    const auto isInReach = isInRect(getSquareAround(point, reach));
    const auto isNearer = distanceCompare(point);
    qnObject* nearest = nullptr;
    for (qnObject* object : objects) {
        if (!object->isFlaggedForRemoval() && isInReach(object) && (!nearest || isNearer(object, nearest)))
            nearest = object;
    }
    return nearest;
}

} // namespace

void qnAppObjectManager::update(float dt)
{
    // The base goes first, so that whatever is removed during its update is swept out of the lists
    // in the same pass.
    qnObjectManager::update(dt);
    if (m_leaving.empty())
        return;
    const auto hasLeft = [](const qnObject* object) { return object->hasLeft(); };
    // Erasing keeps the remaining units in their relative order, so the faction ranks that the
    // grid holds still ascend, only with gaps.
    for (qnUnitList* list : {&m_factions.front(), &m_factions.back(), &m_units, &m_bunkerUnits})
        std::erase_if(*list, hasLeft);
    std::erase_if(m_items, hasLeft);
    std::erase_if(m_touchables, hasLeft);
    // These references keep the removed objects alive while the lists still point to them, so they
    // are let go last.
    m_leaving.clear();
}

// The type code is tested as a set of flags, so one object may enter several lists. A unit enters
// no faction list here; setObjectFaction does that.
void qnAppObjectManager::addObject(qnObject* object)
{
    const int type = object->getObjectType();
    if (type & BattleObjectType::Unit) {
        m_units.push_back(static_cast<qnDefaultObject*>(object));
        m_grid.add(*static_cast<qnDefaultObject*>(object));
    }
    if (type & BattleObjectType::DropItem)
        m_items.push_back(object);
    if (type & BattleObjectType::Touchable)
        m_touchables.push_back(object);
    qnObjectManager::addObject(object);
}

void qnAppObjectManager::removeObject(qnObject* object)
{
    if (object->getObjectType() & BattleObjectType::Unit)
        m_grid.remove(*static_cast<qnDefaultObject*>(object));
    // The reference is taken before the base lets go of the object; otherwise the lists could
    // point to a destroyed object until the next sweep.
    m_leaving.emplace_back(object);
    qnObjectManager::removeObject(object);
}

void qnAppObjectManager::setObjectFaction(qnDefaultObject* unit)
{
    // There are lists for two sides only, so Any must not reach getFactionList, which uses the
    // faction as an index.
    if (unit->getFaction() == Faction::Any)
        return;
    // The unit may come from the other side, or already stand in this list at an old height, so it
    // is taken out of both first.
    for (qnUnitList& list : m_factions)
        std::erase(list, unit);
    qnUnitList& list = getFactionList(unit->getFaction());
    // Sorting the list with the newcomer at its end keeps equal heights in their order. While the others are in order
    // and no height is undefined, that puts the newcomer behind every unit that stands no higher.
    if (isInHeightOrder(list) && !std::isnan(getHeight(unit))) {
        // With heights 10, 20, 20 and 30, a newcomer at 20 goes in just before the 30.
        list.insert(std::ranges::upper_bound(list, getHeight(unit), {}, getHeight), unit);
    } else {
        // Units can move after they have joined, which may leave the list out of order. A binary
        // search would then go astray, so the whole list is sorted.
        list.push_back(unit);
        std::ranges::stable_sort(list, {}, getHeight);
    }
    // An insertion shifts every unit behind it, so the ranks of the whole side are renewed. If the
    // other side has lost the unit, its ranks keep a gap but still ascend.
    for (int rank = 0; rank < std::ssize(list); ++rank)
        m_grid.setFactionRank(*list[rank], unit->getFaction(), rank);
}

int qnAppObjectManager::getFactionObjectSize(Faction faction, bool aliveOnly) const
{
    return static_cast<int>(std::ranges::count_if(getFactionList(faction), [aliveOnly](const qnDefaultObject* unit) {
        return !unit->hasLeft() && (!aliveOnly || !unit->isDead());
    }));
}

qnDefaultObject* qnAppObjectManager::getUnit(std::int64_t id) const
{
    qnObject* object = getObject(id);
    // An id may belong to any kind of object, so the type code is checked before the cast.
    const bool isUnit = object && (object->getObjectType() & BattleObjectType::Unit);
    return isUnit ? static_cast<qnDefaultObject*>(object) : nullptr;
}

qnDefaultObject* qnAppObjectManager::getAliveObject(std::int64_t id, bool receiveDamageOnly) const
{
    qnDefaultObject* unit = getUnit(id);
    if (!unit || unit->isDead() || unit->isFlaggedForRemoval() || (receiveDamageOnly && !unit->isReceiveDamage()))
        return nullptr;
    return unit;
}

qnDropItem* qnAppObjectManager::findItem(rt::Vec2 point, float reach) const
{
    // The cast relies on addObject, which puts only objects with the DropItem flag into this list.
    return static_cast<qnDropItem*>(findNearest(m_items, point, reach));
}

qnObject* qnAppObjectManager::findTouchableObject(rt::Vec2 point, float reach) const
{
    return findNearest(m_touchables, point, reach);
}

template <typename Test>
qnUnitList qnAppObjectManager::collect(const qnUnitSearch& search, int max, const qnRect<float>& area,
                                       const Test& isHit) const
{
    qnUnitList hits;
    // Says when to stop.
    const auto take = [&](qnDefaultObject* unit) {
        if (!isHit(unit) || unit->isFlaggedForRemoval() || !search.filter.isSearchFaction(unit->getFaction()) ||
            (search.receiveDamageOnly && !unit->isReceiveDamage()) || (search.visibleOnly && !unit->isVisibleToEnemy()))
            return false;
        hits.push_back(unit);
        // At least one unit has been taken by now, so a max of 0 or below never matches and the
        // walk runs to its end.
        return std::ssize(hits) == max;
    };
    // A filter that names a faction admits exactly one side, and that side has a list of its own.
    const Faction side =
        search.filter.faction == Faction::Any ? Faction::Any : search.filter.getSearchFactionList().front();
    // A list given by the caller takes precedence and also rules out the grid, whose units are not
    // limited to that list.
    const qnUnitList& list = search.list ? *search.list : side == Faction::Any ? m_units : getFactionList(side);
    // The grid may decline, and then the list is walked instead. The candidates share one member
    // buffer between searches, which is why the hits are gathered in a list of their own.
    if (!search.list && m_grid.gather(area, side, list.size(), m_candidates)) {
        for (qnDefaultObject* unit : m_candidates) {
            if (take(unit))
                break;
        }
        return hits;
    }
    for (auto each = list.rbegin(); each != list.rend(); ++each) {
        if (take(*each))
            break;
    }
    return hits;
}

qnUnitList qnAppObjectManager::findObjects(rt::Vec2 point, float radius, const qnUnitSearch& search) const
{
    return collect(search, search.max, getSquareAround(point, radius), isInCircle(point, radius));
}

qnUnitList qnAppObjectManager::findBasisObjects(const qnRect<float>& rect, const qnUnitSearch& search) const
{
    return collect(search, search.max, rect, isInRect(rect));
}

qnUnitList qnAppObjectManager::findCloseBaseObjectList(rt::Vec2 point, float radius, const qnUnitSearch& search) const
{
    // No limit is passed on, because collect stops in list order and not by distance. With a max
    // of 1, a unit 50 away that came first would hide one that is 10 away.
    return findBaseObjectList(collect(search, NO_LIMIT, getSquareAround(point, radius), isInCircle(point, radius)),
                              point, search);
}

qnUnitList qnAppObjectManager::findCloseBaseObjectListInSquare(rt::Vec2 point, float reach,
                                                               const qnUnitSearch& search) const
{
    const qnRect<float> square = getSquareAround(point, reach);
    return findBaseObjectList(collect(search, NO_LIMIT, square, isInRect(square)), point, search);
}

void qnAppObjectManager::sendMessage(const qnMessage& message, Faction faction)
{
    // By index, since a receiver may bring on new units.
    for (std::size_t i = 0; i < m_units.size(); ++i) {
        qnDefaultObject* unit = m_units[i];
        if (!unit->hasLeft() && (faction == Faction::Any || unit->getFaction() == faction))
            unit->setMessage(message);
    }
}

// The name decides who is affected: the first group goes to the enemies other than the caster, the
// second to the castle if there is one. Other names do nothing.
void qnAppObjectManager::addGlobalDebuff(const qnDefaultObject* caster, const std::string& name, float duration)
{
    if (name == "enemy_hp" || name == "enemy_att" || name == "break_touch") {
        for (qnDefaultObject* unit : m_units) {
            if (unit != caster && !unit->isFlaggedForRemoval() && unit->getFaction() == Faction::Enemy)
                unit->addGlobalDebuff(name, duration);
        }
    } else if (name == "break_type_1" || name == "mirror_touch") {
        if (qnDefaultObject* tower = qnBattle::getTower())
            tower->addGlobalDebuff(name, duration);
    }
}

qnSpriteEffectObject* qnAppObjectManager::addSpriteEffectObject(rt::Node* parent, const std::string& spriteId,
                                                                rt::Vec2 pos)
{
    return addSpriteEffectObject(parent, spriteId, pos, qnSpriteEffectObject::UNTIL_ANIMATION_ENDS);
}

qnSpriteEffectObject* qnAppObjectManager::addSpriteEffectObject(rt::Node* parent, const std::string& spriteId,
                                                                rt::Vec2 pos, float life, bool flipY, bool flipX)
{
    auto* effect = rt::make<qnSpriteEffectObject>();
    effect->init(parent, spriteId, pos, life, flipY, flipX);
    // Added only after its setup, since addObject reads the type code to choose the lists.
    addObject(effect);
    return effect;
}
