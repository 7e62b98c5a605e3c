/*
 * Keeps reserved ads in order, starts the first that is ready and turns both networks' callbacks
 * into one onAdComplmented call. Ads must be reserved before showRandomAds, and they stay reserved
 * afterwards.
 */
#include "engine/services/qnCommonAdManager.h"

#include "engine/host/qnHost.h"
#include "engine/services/qnAccountIds.h"

void qnCommonAdManager::reserveAd(AdNetwork type, const std::string& placement)
{
    // AdMob is asked to load its video at reservation; a Unity ad is only checked for readiness
    // when it is to be shown.
    if (type == AdNetwork::Admob)
        qnAdmob_loadRequest(false, placement);
    m_reservedAds.push_back({type, placement});
}

void qnCommonAdManager::reserveBothAds(bool admobFirst)
{
    if (admobFirst)
        reserveAd(AdNetwork::Admob, ADMOB_UNIT_ID);
    reserveAd(AdNetwork::UnityAds, "");
    if (!admobFirst)
        reserveAd(AdNetwork::Admob, ADMOB_UNIT_ID);
}

AdNetwork qnCommonAdManager::showRandomAds()
{
    // Drops any earlier Unity listener, so the slot stays empty unless a Unity video starts below.
    qnHost::get().serviceState().unityAdsListener = nullptr;
    for (const qnReservedAdData& ad : m_reservedAds) {
        if (showIfReady(ad)) {
            m_currentAd = ad;
            return ad.type;
        }
    }
    return AdNetwork::None;
}

bool qnCommonAdManager::showIfReady(const qnReservedAdData& ad)
{
    qnServiceState& slots = qnHost::get().serviceState();
    if (ad.type == AdNetwork::UnityAds && qnUnityAds_isCanShowUnityAd()) {
        slots.unityAdsListener = this;
        qnUnityAds_showAd();
        return true;
    }
    if (ad.type == AdNetwork::Admob && qnAdmob_isCanShowAd(ad.placement)) {
        // Cleared for each video, or a reward from an earlier one would count for this one.
        m_admobRewarded = false;
        qnAdmob_showAd(ad.placement);
        slots.admobListener = this;
        return true;
    }
    return false;
}

void qnCommonAdManager::OnVideoCompleted(const std::string&, bool skipped)
{
    onAdComplmented(m_currentAd.type, "", skipped);
}

void qnCommonAdManager::OnAdmobVideoCompleted(const std::string&, double)
{
    // Only noted here: the screen is told at the close, where a missing reward counts as skipped.
    m_admobRewarded = true;
}

void qnCommonAdManager::OnAdmobVideoClosed()
{
    // A copy, since the screen may end inside its own handler.
    const qnReservedAdData closed = m_currentAd;
    onAdComplmented(closed.type, "", !m_admobRewarded);
    qnAdmob_loadRequest(true, closed.placement);
}
