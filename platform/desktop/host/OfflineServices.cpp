/*
 * Turns analytics calls into lines of the debug log, and answers a request to show an ad by
 * posting its result before the call returns. The outcome set on InstantAds decides both whether
 * an ad counts as ready and what is posted.
 */
#include "platform/desktop/host/OfflineServices.h"

#include "engine/host/qnHostCallbacks.h"
#include "runtime/core/Log.h"

namespace desktop {
namespace {

constexpr double REWARD_AMOUNT = 1;

} // namespace

void LogAnalytics::trackPage(const std::string& page, bool)
{
    rt::log(rt::LogPriority::Debug, "analytics page " + page);
}

void LogAnalytics::logEvent(const std::string& name)
{
    logEvent(name, {});
}

void LogAnalytics::logEvent(const std::string& name, const std::vector<std::string>& parameters)
{
    std::string line = "analytics event " + name;
    for (const std::string& parameter : parameters)
        line += " " + parameter;
    rt::log(rt::LogPriority::Debug, line);
}

void LogAnalytics::logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                                  const std::string& text2)
{
    // The numbers become text and go through the general form, giving a line such as "analytics
    // event name 3 7 a b".
    logEvent(name, {std::to_string(value1), std::to_string(value2), text1, text2});
}

void InstantAds::showUnityAd()
{
    // The flag is true for Skipped and Unavailable alike.
    postUnityVideoCompleted("", m_outcome != Outcome::Watched);
}

void InstantAds::showAdmobAd(const std::string& unitId)
{
    // The reward is posted only for a watched video and ahead of the close, which follows whatever
    // the outcome.
    if (m_outcome == Outcome::Watched)
        postAdmobVideoCompleted(unitId, REWARD_AMOUNT);
    postAdmobVideoClosed();
}

} // namespace desktop
