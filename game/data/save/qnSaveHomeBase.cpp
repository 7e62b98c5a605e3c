/*
 * Answers questions about the home base's building fields and about mini regions from the saved
 * progress in m_progress. The state of one building is spread over several parallel containers
 * that share the field number as index, and each accessor pair touches just one of them. Whether a
 * field may be built on or a mini region is open is not stored: it is worked out anew at each call
 * from cleared regions, flame level, opened troops, map division and episode.
 */
#include "game/data/Checked.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/data/tables/qnStringManager.h"

#include <algorithm>

namespace {

constexpr int FLAME_LEVEL_FOR_FIELD = 3;
constexpr int TROOPS_FOR_FIELD = 3;

struct MiniRegionRule {
    int miniRegion;
    int mapDivision;
    int episode;
    int clearedRegion;
};

// One row is one way to open a mini region, and its conditions must hold together: the first opens
// in map division 1 of the first episode once region 30 is cleared.
constexpr MiniRegionRule MINI_REGION_RULES[] = {
    {MiniRegion::First, 1, Episode::First, 30},
    {MiniRegion::Second, 4, Episode::Second, 120},
};

} // namespace

int qnSave::getRegionBuilding(int field) const
{
    return elementOr(m_progress.buildingKind, field, BuildingKind::None);
}

void qnSave::setRegionBuilding(int field, int kind)
{
    // The kind is narrowed to 8 bits, so values outside -128 to 127 would not survive being
    // stored.
    setElement(m_progress.buildingKind, field, static_cast<std::int8_t>(kind));
}

bool qnSave::isRegionBuildingConstructed(int field) const
{
    return elementOr(m_progress.buildingConstructed, field) != 0;
}

void qnSave::setRegionBuildingConstructed(int field, bool constructed)
{
    // Changes the flag alone. The kind, the produced flag and both start dates keep their values,
    // so a caller that replaces a building has to set those too.
    setElement(m_progress.buildingConstructed, field, constructed);
}

bool qnSave::isRegionBuildingProduced(int field) const
{
    return elementOr(m_progress.buildingProduced, field) != 0;
}

void qnSave::setRegionBuildingProduced(int field, bool produced)
{
    setElement(m_progress.buildingProduced, field, produced);
}

qnDateData qnSave::getRegionBuildingConstructStartDate(int field) const
{
    return elementOr(m_progress.constructStartDate, field);
}

void qnSave::setRegionBuildingConstructStartDate(int field, const qnDateData& date)
{
    setElement(m_progress.constructStartDate, field, date);
}

qnDateData qnSave::getRegionBuildingProduceStartDate(int field) const
{
    return elementOr(m_progress.produceStartDate, field);
}

void qnSave::setRegionBuildingProduceStartDate(int field, const qnDateData& date)
{
    setElement(m_progress.produceStartDate, field, date);
}

bool qnSave::isOpenedConstructField(int field) const
{
    switch (field) {
    case BuildingField::First:
        return true;
    case BuildingField::Boss:
        return m_progress.isClearedRegion(FIRST_BOSS_REGION);
    case BuildingField::Flame:
        return m_progress.flameLevel >= FLAME_LEVEL_FOR_FIELD;
    case BuildingField::Troops:
        // Counts troops without regard to which ones: any three opened troops are enough.
        return getOpenedAssaultTroopsSize() >= TROOPS_FOR_FIELD;
    case BuildingField::Episode:
        // Relies on the episode values being ordered, with later episodes greater than the first.
        return getCurrentEpisodeModeByCurrentProgress() > Episode::First;
    default:
        return false;
    }
}

// Doesn't check whether the field is already open. The first field, which has no condition, and
// unknown numbers give an empty string. The thresholds put into the text are the constants that
// isOpenedConstructField compares with, so message and rule change together.
std::string qnSave::getRequireConstructFieldMessage(int field) const
{
    const qnStringManager& strings = *qnStringManager::getInstance();
    switch (field) {
    case BuildingField::Boss:
        return strings.getString("msg_open_building_1");
    case BuildingField::Flame:
        return strings.formatString("msg_open_building_2", FLAME_LEVEL_FOR_FIELD);
    case BuildingField::Troops:
        return strings.formatString("msg_open_building_3", TROOPS_FOR_FIELD);
    case BuildingField::Episode:
        return strings.getString("msg_open_building_4");
    default:
        return {};
    }
}

int qnSave::getOpenedAssaultTroopsSize() const
{
    return static_cast<int>(std::ranges::count_if(m_progress.troopOpened, [](auto opened) { return opened != 0; }));
}

bool qnSave::isOpenedMiniRegion(int miniRegion) const
{
    // The division and episode are compared for equality, so a mini region closes again when the
    // player's progress moves on to another division or episode.
    return std::ranges::any_of(MINI_REGION_RULES, [&](const MiniRegionRule& rule) {
        return rule.miniRegion == miniRegion && rule.mapDivision == getMapDivisionByCurrentProgress() &&
               rule.episode == getCurrentEpisodeModeByCurrentProgress() &&
               m_progress.isClearedRegion(rule.clearedRegion);
    });
}
