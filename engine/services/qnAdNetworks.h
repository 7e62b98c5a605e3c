#pragma once

#include <string>

/// Told when a Unity Ads video ends. Once destroyed it is told nothing.
class qnUnityAdsManagerListener {
public:
    virtual ~qnUnityAdsManagerListener();

    virtual void OnVideoCompleted(const std::string& placement, bool skipped) = 0;
};

/// Told of an AdMob video's reward, and then of its close. Once destroyed it is told nothing.
class qnAdmobManagerListener {
public:
    virtual ~qnAdmobManagerListener();

    virtual void OnAdmobVideoCompleted(const std::string& unitId, double amount) = 0;
    virtual void OnAdmobVideoClosed() = 0;
};

bool qnUnityAds_isCanShowUnityAd();
void qnUnityAds_showAd();

/// @param reload True when the request follows a closed video.
void qnAdmob_loadRequest(bool reload, const std::string& unitId);
bool qnAdmob_isCanShowAd(const std::string& unitId);
void qnAdmob_showAd(const std::string& unitId);
