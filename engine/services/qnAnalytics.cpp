/*
 * Sends page views and events to the host's analytics, or drops them while analytics are off. The
 * switch and the page tag live in the host's service state, and each send reads the switch afresh,
 * so a change takes effect from the next call.
 */
#include "engine/services/qnAnalytics.h"

#include "engine/host/qnHost.h"

namespace {

/// Null while analytics are off.
qnHostAnalytics* activeAnalytics()
{
    qnHost& host = qnHost::get();
    return host.serviceState().useAnalytics ? &host.analytics() : nullptr;
}

} // namespace

void initAnalytics(const std::string&, float) {}

void setUseAnalytics(bool use)
{
    qnHost::get().serviceState().useAnalytics = use;
}

void analyticsSetTag(const std::string& tag)
{
    qnHost::get().serviceState().analyticsTag = tag;
}

void analyticsTrackPage(const std::string& page, bool flag)
{
    // The tag is joined on without a separator: tag "kr/" and page "shop" give "kr/shop". Event
    // names go out without it.
    if (qnHostAnalytics* analytics = activeAnalytics())
        analytics->trackPage(qnHost::get().serviceState().analyticsTag + page, flag);
}

void analyticsLogEvent(const std::string& name)
{
    if (qnHostAnalytics* analytics = activeAnalytics())
        analytics->logEvent(name);
}

void analyticsLogEvent(const std::string& name, const std::vector<std::string>& parameters)
{
    if (qnHostAnalytics* analytics = activeAnalytics())
        analytics->logEvent(name, parameters);
}

void analyticsLogEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                             const std::string& text2)
{
    if (qnHostAnalytics* analytics = activeAnalytics())
        analytics->logEventByType(name, value1, value2, text1, text2);
}
