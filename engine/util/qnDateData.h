#pragma once

/// A UTC date and time. The save files hold it in exactly this layout.
struct qnDateData {
    static constexpr int UNSET_YEAR = -1;

    int year = UNSET_YEAR; ///< Years since 1900.
    int month = 0;         ///< 0 to 11.
    int dayOfYear = 0;     ///< 0 to 365.
    int dayOfMonth = 0;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    float second = 0; ///< A whole number.

    bool isSet() const { return year != UNSET_YEAR; }
    bool operator==(const qnDateData&) const = default;
};
static_assert(sizeof(qnDateData) == 28);

/// What the functions that measure up to now give for an unset date.
inline constexpr int DATE_UNSET_SECONDS = -1;

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

void setCurrentDateData(qnDateData& date);

/// Seconds from the date to now; negative when the clock stands before the date.
int getPassSecondsAfterDate(const qnDateData& date);

/// Seconds from the UTC midnight that began the date's day to now.
int getPassSecondsAfterUTC0(const qnDateData& date);

/// Seconds from one date to another. Spans too long for an int give the nearest that it holds.
int getPassSeconds(const qnDateData& from, const qnDateData& to);
