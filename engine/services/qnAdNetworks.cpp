/*
 * Passes ad requests on to the host's ad service and unhooks listeners as they are destroyed. The
 * host's service state has one listener slot for each network.
 */
#include "engine/services/qnAdNetworks.h"

#include "engine/host/qnHost.h"

qnUnityAdsManagerListener::~qnUnityAdsManagerListener()
{
    // The host may already be gone, hence find and the null test. The comparison keeps a listener
    // that has since taken over the slot.
    if (qnHost* host = qnHost::find(); host && host->serviceState().unityAdsListener == this)
        host->serviceState().unityAdsListener = nullptr;
}

qnAdmobManagerListener::~qnAdmobManagerListener()
{
    if (qnHost* host = qnHost::find(); host && host->serviceState().admobListener == this)
        host->serviceState().admobListener = nullptr;
}

bool qnUnityAds_isCanShowUnityAd()
{
    return qnHost::get().ads().isUnityAdReady();
}

void qnUnityAds_showAd()
{
    qnHost::get().ads().showUnityAd();
}

void qnAdmob_loadRequest(bool reload, const std::string& unitId)
{
    qnHost::get().ads().loadAdmobAd(reload, unitId);
}

bool qnAdmob_isCanShowAd(const std::string& unitId)
{
    return qnHost::get().ads().isAdmobAdReady(unitId);
}

void qnAdmob_showAd(const std::string& unitId)
{
    qnHost::get().ads().showAdmobAd(unitId);
}
