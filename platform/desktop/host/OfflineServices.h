#pragma once

#include "engine/host/qnHostServices.h"

namespace desktop {

/// Analytics that go to the debug log and never leave the machine.
class LogAnalytics : public qnHostAnalytics {
public:
    void trackPage(const std::string& page, bool flag) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::vector<std::string>& parameters) override;
    void logEventByType(const std::string& name, int value1, int value2, const std::string& text1,
                        const std::string& text2) override;
};

/// Stands in for the ad networks: a video has no picture and ends by itself at once.
class InstantAds : public qnHostAds {
public:
    enum class Outcome { Watched, Skipped, Unavailable };

    /// Of the videos asked for from now on; Watched at the start.
    void setOutcome(Outcome outcome) { m_outcome = outcome; }

    bool isUnityAdReady() override { return m_outcome != Outcome::Unavailable; }
    void showUnityAd() override;
    void loadAdmobAd(bool, const std::string&) override {}
    bool isAdmobAdReady(const std::string&) override { return m_outcome != Outcome::Unavailable; }
    void showAdmobAd(const std::string& unitId) override;

private:
    Outcome m_outcome = Outcome::Watched;
};

} // namespace desktop
