#pragma once

#include "engine/core/qnSingleton.h"
#include "game/data/reader/RowMap.h"
#include "game/data/upgrade/qnUpgradePartsData.h"

#include <utility>

/// The templates and the prices of parts, and the making of new parts.
class qnUpgradePartsManager : public qnSingleton<qnUpgradePartsManager> {
public:
    void init();

    /// An unknown index gives a template whose index is NO_PART.
    const qnUpgradePartsData& getUpgradePartsData(int index) const { return findRow(m_templates, index); }

    /// Appends, in ascending order, the templates of a type (or PartsType::Any) whose grades overlap the range.
    /// A bound below 1 admits every grade.
    void getUpgradePartsIndex(std::vector<int>& list, int type, int gradeMin, int gradeMax) const;
    /// The index of a template, or NO_PART when none fits. Only PartsCategory::OneType looks at the type.
    int getRandomParts(PartsCategory category, int type, int gradeMin, int gradeMax) const;

    /// A new part at level 1. A random one has the given grade (below 1: one of its template's) and rolls its extra
    /// attributes and its values; any other has its template's lowest grade and the extra attributes of its type.
    qnUpgradePartsData makeUpgradePartsDataAppliedRandom(int index, bool random, int grade) const;

    // 0 for what the price sheet lacks.
    int getMaxUpgradePartsLevel(int type, int grade) const;
    qnGameResourceData getUpgradePartsAsset(int type, int grade, int level) const;

private:
    struct PriceLine {
        int maxLevel = 0;
        std::array<qnGameResourceData, MAX_PARTS_LEVEL> prices;
    };

    void readTemplates();
    void readPrices();

    RowMap<qnUpgradePartsData, int> m_templates;
    RowMap<PriceLine, std::pair<int, int>> m_prices; ///< By type and grade.
};

/// PartsType::None for an unknown word.
int getUpgradePartsTypeByStrig(std::string_view word);

// What a grade multiplies a part's default attributes (main) and its extra ones (additional) by.
float getUpgradeTowerMainStatValueByGrade(int grade);
float getUpgradeTowerAdditionalStatValueByGrade(int grade);
float getUpgradeHeroMainStatValueByGrade(int grade);
float getUpgradeHeroAdditionalStatValueByGrade(int grade);
