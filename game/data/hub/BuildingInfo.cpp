/*
 * Gives a building kind its name from the string table and its times from the shop's table,
 * construction taking as long as production.
 */
#include "game/data/hub/BuildingInfo.h"

#include "engine/util/qnDateData.h"
#include "game/data/Checked.h"
#include "game/data/Saturate.h"
#include "game/data/tables/qnShop.h"
#include "game/data/tables/qnStringManager.h"

std::string getBuildingName(int kind)
{
    constexpr std::array<const char*, BuildingKind::Count> TITLES{"title_mine", "title_alchemy", "title_bank",
                                                                  "title_pow_camp", "title_random"};
    // A kind outside the array yields a null pointer, which becomes an empty name below.
    const char* title = elementOr(TITLES, kind);
    return title ? qnStringManager::getInstance()->getString(title) : std::string();
}

int getBuildingTimeSec(int kind)
{
    return getProduceTimeSec(kind);
}

int getProduceTimeSec(int kind)
{
    return saturatedMultiply(qnShop::getInstance()->getProduceTimeHour(kind), SECONDS_PER_HOUR);
}
