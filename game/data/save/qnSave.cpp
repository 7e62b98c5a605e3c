/*
 * Sets up a new player's progress, moves currency in and out of the purse, and keeps flags and
 * timers. The currency overloads differ in their bookkeeping: those for a single resource update
 * the running totals, and those for a whole set of amounts report to analytics. Spending a set
 * also passes through the single overload and so does both.
 */
#include "game/data/save/qnSave.h"

#include "engine/services/qnAnalytics.h"
#include "game/data/Checked.h"
#include "game/data/Saturate.h"
#include "game/data/upgrade/qnUpgradePartsManager.h"

#include <algorithm>
#include <span>

namespace {

// The templates of a new player's parts, by slot.
constexpr std::array<int, CastleSlot::Count> FIRST_CASTLE_PARTS{40000, 20000, 10000, 50000, 30000};
// The position is the HeroSlot, not the rank of the number: 1040000 comes before 1030000 on
// purpose, and sorting would put parts in the wrong slots.
constexpr std::array<int, HeroSlot::Count> FIRST_HERO_PARTS{1010000, 1020000, 1040000, 1030000};

// The slots must be at least as many as the templates. Parts are added as not new, so a fresh game
// shows no marker for them.
void equipNewParts(qnGameProgressData& progress, std::span<const int> templates, std::span<int> slots)
{
    for (std::size_t slot = 0; slot < templates.size(); ++slot) {
        const qnUpgradePartsData part =
            qnUpgradePartsManager::getInstance()->makeUpgradePartsDataAppliedRandom(templates[slot], false, 1);
        slots[slot] = progress.addToInventory(part, false);
    }
}

void reportCurrencies(const char* event, const qnGameResourceData& amounts)
{
    // Stone is left out of the reports. An amount of 0 is still sent.
    for (const int resource : {Resource::Gold, Resource::Prisoner, Resource::Lifestone})
        analyticsLogEventByType(event, amounts.getValue(resource), 0, std::string(getGameResourceName(resource)), "");
}

void restartIfRunning(qnDateData& date)
{
    // A negative year marks a timer that is not running, and stamping it would start it.
    if (date.year >= 0)
        setCurrentDateData(date);
}

} // namespace

void qnSave::initSaveData()
{
    m_progress = qnGameProgressData();
    equipNewParts(m_progress, FIRST_CASTLE_PARTS, m_progress.castlePartsSlot);
    updateTowerStat();
    equipNewParts(m_progress, FIRST_HERO_PARTS, m_progress.heroPartsSlot);
    updateHeroStat();
    // Health and mana start full. They are read from the sums, so this must come after the castle
    // parts are equipped and updateTowerStat has run.
    m_progress.castleHealth = m_towerStats.max[Stat::Health];
    m_progress.castleMana = m_towerStats.max[Stat::Mana];

    // Read once, so that all the dates below are equal.
    qnDateData now;
    setCurrentDateData(now);
    m_progress.lastConnectDate = now;
    m_progress.miniRegionDate.fill(now);
    m_progress.bossInvadeDate = now;
}

void qnSave::addAsset(int resource, int amount)
{
    m_progress.playerAsset.addValue(resource, amount);
    m_progress.earnedTotal.addValue(resource, amount);
}

void qnSave::addAsset(const qnGameResourceData& amounts)
{
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot)
        m_progress.playerAsset.addValue(slot, amounts.getValue(slot));
    reportCurrencies("earn_virtual_currency", amounts);
}

void qnSave::useAsset(int resource, int amount)
{
    // With 30 in the purse, using 50 leaves 0, yet spentTotal grows by 50. Ask isCanUseAsset first
    // where the whole price must be paid.
    m_progress.playerAsset.setValue(resource, std::max(saturatedSubtract(getAsset(resource), amount), 0));
    m_progress.spentTotal.addValue(resource, amount);
}

void qnSave::useAsset(const qnGameResourceData& amounts)
{
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot)
        useAsset(slot, amounts.getValue(slot));
    reportCurrencies("spend_virtual_currency", amounts);
}

bool qnSave::isCanUseAsset(const qnGameResourceData& amounts) const
{
    for (int slot = 0; slot < qnGameResourceData::SLOT_COUNT; ++slot) {
        if (!isCanUseAsset(slot, amounts.getValue(slot)))
            return false;
    }
    return true;
}

bool qnSave::isCompleteTutorial(int tutorial) const
{
    return elementOr(m_progress.tutorialDone, tutorial) != 0;
}

void qnSave::setCompleteTutorial(int tutorial, bool complete)
{
    setElement(m_progress.tutorialDone, tutorial, complete);
}

bool qnSave::isSeeCinemaScene(int index) const
{
    return elementOr(m_progress.cinemaSeen, index) != 0;
}

void qnSave::setSeeCinemaScene(int index)
{
    setElement(m_progress.cinemaSeen, index, 1);
}

void qnSave::setContinuationConnectDay(int day)
{
    m_progress.connectDay = day;
    setCurrentDateData(m_progress.lastConnectDate);
}

void qnSave::setStageEndDate()
{
    setCurrentDateData(m_progress.stageEndDate);
}

void qnSave::resetTime()
{
    // The list compiles only while the three arrays have the same type; an array of another length
    // needs its own loop, as reservedDates has.
    for (auto* dates : {&m_progress.constructStartDate, &m_progress.produceStartDate, &m_progress.miniRegionDate})
        std::ranges::for_each(*dates, restartIfRunning);
    // lastSaveDate is not among these, since saveGame stamps it itself.
    for (qnDateData* date : {&m_progress.lastConnectDate, &m_progress.racingDate, &m_progress.stageEndDate,
                             &m_progress.bossInvadeDate, &m_timerDates.freeDrawAdDate, &m_timerDates.dailyItemAdDate})
        restartIfRunning(*date);
    std::ranges::for_each(m_timerDates.reservedDates, restartIfRunning);
}
