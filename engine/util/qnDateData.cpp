#include "engine/util/qnDateData.h"

#include "engine/util/qnNumbers.h"
#include "runtime/core/Clock.h"

#include <chrono>
#include <ctime>

namespace {

constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = static_cast<int>(std::chrono::year::max());

// Doubles hold every count of seconds exactly, and cannot overflow on the fields of a damaged save.

/// Seconds from the start of 1970 to the midnight that begins the date's day.
double getMidnight(const qnDateData& date)
{
    using namespace std::chrono;
    const year calendarYear{FIRST_YEAR + std::clamp(date.year, -FIRST_YEAR, LAST_YEAR - FIRST_YEAR)};
    const double newYearsDay = sys_days(calendarYear / January / 1).time_since_epoch().count();
    return (newYearsDay + date.dayOfYear) * SECONDS_PER_DAY;
}

double getMoment(const qnDateData& date)
{
    return getMidnight(date) + double{SECONDS_PER_HOUR} * date.hour + double{SECONDS_PER_MINUTE} * date.minute +
           date.second;
}

} // namespace

void setCurrentDateData(qnDateData& date)
{
    const std::time_t now = rt::Clock::nowSeconds();
    std::tm utc{};
    gmtime_r(&now, &utc);
    date = {utc.tm_year, utc.tm_mon, utc.tm_yday, utc.tm_mday, utc.tm_hour, utc.tm_min, static_cast<float>(utc.tm_sec)};
}

int getPassSecondsAfterDate(const qnDateData& date)
{
    return date.isSet() ? truncateToInt(rt::Clock::nowSeconds() - getMoment(date)) : DATE_UNSET_SECONDS;
}

int getPassSecondsAfterUTC0(const qnDateData& date)
{
    return date.isSet() ? truncateToInt(rt::Clock::nowSeconds() - getMidnight(date)) : DATE_UNSET_SECONDS;
}

int getPassSeconds(const qnDateData& from, const qnDateData& to)
{
    return truncateToInt(getMoment(to) - getMoment(from));
}
