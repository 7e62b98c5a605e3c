/*
 * Builds an icon with a number for each battle item, then rewrites the numbers from the save at
 * every update, so that no one has to report a change.
 */
#include "game/lobby/hud/qnLayerItemInfo.h"

#include "game/data/save/qnSave.h"
#include "game/ui/Digits.h"

namespace {

constexpr rt::Vec2 ICON_STEP{80, 0};
constexpr rt::Vec2 COUNT_POS{66, 64};

} // namespace

void qnLayerItemInfo::initLayer()
{
    for (std::size_t item = 0; item < m_countLabels.size(); ++item) {
        // The index names the picture, the label and the item in the save alike. Item 2 stands at
        // x 160.
        qnSprite* icon = addSprite(*this, "uiworld/itemnum_" + std::to_string(item),
                                   {.at = ICON_STEP * static_cast<float>(item), .anchor = rt::ANCHOR_TOP_LEFT});
        m_countLabels[item] =
            addDigits(*icon, Digits::SMALL, "0", {.at = COUNT_POS, .anchor = rt::ANCHOR_RIGHT, .z = 2});
    }
    scheduleUpdate();
}

void qnLayerItemInfo::update(float)
{
    const qnGameProgressData& progress = qnSave::getInstance()->getGameProgressData();
    int item = 0;
    for (rt::AtlasLabel* label : m_countLabels)
        label->setString(std::to_string(progress.getItemCount(item++)));
}
