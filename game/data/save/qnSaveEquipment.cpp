/*
 * Works out what the equipped parts add up to and which weapon upgrades are open. The sums are
 * kept in m_towerStats and m_heroStats and change only when updateTowerStat or updateHeroStat
 * runs, so they go stale if a part or slot changes without that call. The upgrade checks and the
 * average grade read the progress afresh each time.
 */
#include "game/data/hub/qnGame.h"
#include "game/data/ids/Milestones.h"
#include "game/data/save/ProgressQueries.h"
#include "game/data/save/qnSave.h"
#include "game/data/upgrade/qnUpgrade.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int MAX_MULTISHOT_IN_EPISODE_1 = 14;
constexpr int MAX_MULTISHOT_IN_EPISODE_2 = 22;

} // namespace

int qnSave::getMainWeaponAverageTowerUpgradeLevelForShow() const
{
    const auto& levels = m_progress.mainWeaponLevel;
    // Summed in 64 bits so that large levels cannot overflow. The division drops the fraction: 3,
    // 4 and 4 give 3.
    return static_cast<int>(std::accumulate(levels.begin(), levels.end(), std::int64_t{0}) / std::ssize(levels));
}

int qnSave::getMaxMultishotLevelByEpisode(int episode)
{
    if (episode == Episode::First)
        return MAX_MULTISHOT_IN_EPISODE_1;
    return episode == Episode::Second ? MAX_MULTISHOT_IN_EPISODE_2 : 1;
}

bool qnSave::isCanUpgradeMultishot() const
{
    const int level = m_progress.multishotLevel;
    // The cap is the highest level that can be reached: in the first episode 13 may still rise to
    // 14, and 14 may not. The weakest main weapon must also meet the requirement of the next
    // level.
    return level < getMaxMultishotLevelByEpisode(getCurrentEpisodeModeByCurrentProgress()) &&
           std::ranges::min(m_progress.mainWeaponLevel) >= requireUpgradeLevelForMultishot(level + 1);
}

bool qnSave::isCanUpgradeFlame() const
{
    const int level = m_progress.flameLevel;
    return level < qnUpgrade::getInstance()->getMainWeaponSkillData(WeaponSkill::Flame, level).max_upgrade_level &&
           std::ranges::min(m_progress.mainWeaponSkillLevel) >= requireUpgradeLevelForFlame(level + 1);
}

bool qnSave::isEnableAutoAttack() const
{
    // Being in the region, or a later one, is enough before it has been cleared.
    return m_progress.isClearedRegion(AUTO_ATTACK_REGION) ||
           qnGame::getInstance()->getCurrentStageRegionId() >= AUTO_ATTACK_REGION;
}

qnSave::EquippedStats qnSave::sumEquippedStats(const std::array<int, qnGameProgressData::EQUIP_SLOTS>& slots,
                                               int count) const
{
    EquippedStats sum;
    // Only the first count slots are used; the array is sized for either kind of equipment. An
    // empty slot yields a part with a negative index and adds nothing.
    std::for_each_n(slots.begin(), count, [&](int uniqueIndex) {
        const qnUpgradePartsData part = m_progress.getUpgradePartsDataInInventory(uniqueIndex);
        if (part.index < 0)
            return;
        sum.max = addStats(sum.max, part.getStat(part.level));
        // Already contained in max, so the two must not be added together.
        sum.additional = addStats(sum.additional, part.getAdditionalStat(part.level));
    });
    return sum;
}

void qnSave::updateTowerStat()
{
    m_towerStats = sumEquippedStats(m_progress.castlePartsSlot, CastleSlot::Count);
}

void qnSave::updateHeroStat()
{
    m_heroStats = sumEquippedStats(m_progress.heroPartsSlot, HeroSlot::Count);
}

int qnSave::getCurrentEquippedHeroSkill() const
{
    return m_progress.getUpgradePartsDataInInventory(m_progress.heroPartsSlot[HeroSlot::Deco]).hero_skill;
}

float qnSave::getEquippedAverageHeroPartsGradeFloat() const
{
    float sum = 0;
    std::for_each_n(m_progress.heroPartsSlot.begin(), int{HeroSlot::Count}, [&](int uniqueIndex) {
        if (const qnInventoryData& entry = m_progress.getInventoryDataByUniqueIndex(uniqueIndex); entry.isInUse())
            sum += static_cast<float>(entry.part.grade);
    });
    // Divided by all slots, not just the filled ones: with four slots, grades 4 and 2 alone give
    // 1.5.
    return sum / static_cast<float>(HeroSlot::Count);
}
