#pragma once

#include <string>
#include <vector>

/// Has no effect: every host sets its analytics up by itself.
void initAnalytics(const std::string& trackingId, float dispatchPeriodSeconds);
/// While analytics are off, pages and events are dropped. They are on from the start.
void setUseAnalytics(bool use);
/// Sets the text put in front of every page name.
void analyticsSetTag(const std::string& tag);

void analyticsTrackPage(const std::string& page, bool flag = false);
void analyticsLogEvent(const std::string& name);
/// @param parameters Names and values in turn.
void analyticsLogEvent(const std::string& name, const std::vector<std::string>& parameters);
void analyticsLogEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                             const std::string& text2);
