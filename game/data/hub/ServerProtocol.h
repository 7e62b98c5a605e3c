#pragma once

#include "game/data/hub/qnWQLogData.h"

#include <optional>

/// What the maker's server is sent, and how its answers are read.
namespace ServerProtocol {

inline constexpr const char* AD_RATIO_PATH = "/wq/for_old_game/admob_ratio.php";
inline constexpr const char* AD_TIME_PATH = "/wq/for_old_game/shop_ad_time.php";
inline constexpr const char* LOG_PATH = "/wq/rq7/log.php";
inline constexpr const char* GIFT_PATH = "/wq/rq7/gift.php";

struct Gift {
    std::string kind;
    int amount = 0;
    std::string parameter;
    std::string message;
};

std::string makeLogBody(const qnWQLogData& record);
std::string makeGiftBody(int requestCode);

/// The number with which the server shows that it answers the request of that code.
int getGiftCheckValue(int requestCode);
/// Nothing, with the reason in the log, unless the answer is a well-formed gift for that request.
std::optional<Gift> parseGift(const std::string& body, int requestCode);

} // namespace ServerProtocol
