/*
 * Wraps text in colour markup and words a time span in its largest unit.
 */
#include "game/ui/Texts.h"

#include "engine/util/qnDateData.h"

std::string inColor(std::string_view color, std::string_view text)
{
    return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string getSmallTimeString(int seconds)
{
    if (seconds < 0)
        return "0";
    if (seconds >= SECONDS_PER_DAY)
        return getText("msg_time_day", seconds / SECONDS_PER_DAY);
    // Integer division drops the remainder, so 7199 seconds give 7199 / 3600 and read as 1 hour.
    if (seconds >= SECONDS_PER_HOUR)
        return getText("msg_time_hour", seconds / SECONDS_PER_HOUR);
    if (seconds >= SECONDS_PER_MINUTE)
        return getText("msg_time_minute", seconds / SECONDS_PER_MINUTE);
    return getText("msg_time_second", seconds);
}
