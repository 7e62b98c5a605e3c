#pragma once

#include "engine/services/qnAdNetworks.h"

#include <string>
#include <vector>

/// A rewarded-video network. Any other number may be reserved, but is never loaded or shown.
enum class AdNetwork { None = -1, UnityAds = 0, Admob = 3 };

/// The mix-in of a screen that rewards a video: it reserves networks in its order of preference, shows the first
/// that is ready and hears how the video ended.
class qnCommonAdManager : public qnUnityAdsManagerListener, public qnAdmobManagerListener {
public:
    void reserveAd(AdNetwork type, const std::string& placement);
    /// Reserves both live networks with the game's own placements.
    void reserveBothAds(bool admobFirst);
    /// Returns the network whose video started, or AdNetwork::None when no reserved one is ready.
    AdNetwork showRandomAds();

    /// The video has ended; unless it was skipped, the player has earned the reward. Runs on the game thread.
    virtual void onAdComplmented(AdNetwork type, const std::string& placement, bool skipped) = 0;

    void OnVideoCompleted(const std::string& placement, bool skipped) override;
    void OnAdmobVideoCompleted(const std::string& unitId, double amount) override;
    void OnAdmobVideoClosed() override;

private:
    struct qnReservedAdData {
        AdNetwork type = AdNetwork::None;
        std::string placement;
    };

    bool showIfReady(const qnReservedAdData& ad);

    std::vector<qnReservedAdData> m_reservedAds;
    qnReservedAdData m_currentAd;
    bool m_admobRewarded = false;
};
