/*
 * Checks analytics, message boxes and video ads against a fake host that records the calls it
 * gets. Answers from the host are posted first and reach the listeners only when
 * rt::runPostedFunctions runs, so each test posts, runs the queue and then compares heard. What
 * the engine asked of the host is compared in analyticsCalls and adCalls.
 */
#include "engine/core/qnEngineRoot.h"
#include "engine/host/qnHostCallbacks.h"
#include "engine/services/qnAccountIds.h"
#include "engine/services/qnAnalytics.h"
#include "engine/services/qnCommonAdManager.h"
#include "runtime/Director.h"
#include "runtime/core/Post.h"
#include "tests/support/engine/FakeHost.h"
#include "tests/support/engine/ServiceListeners.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Services : public testing::Test {
protected:
    // The host is built before the director and the root, and destroyed after them.
    test::FakeHost host;
    rt::Director director;
    qnEngineRoot root;
    std::vector<std::string> heard;
};

TEST_F(Services, AnalyticsTagPagesOnlyAndCanBeSwitchedOff)
{
    const auto reportEverything = [] {
        analyticsTrackPage("st_main");
        analyticsLogEvent("plain");
        analyticsLogEvent("listed", {"day", "3"});
        analyticsLogEventByType("typed", 1, 2, "a", "b");
    };
    analyticsSetTag("T/");
    setUseAnalytics(false);
    reportEverything();
    EXPECT_THAT(host.analyticsCalls, IsEmpty());

    setUseAnalytics(true);
    reportEverything();
    EXPECT_THAT(host.analyticsCalls,
                ElementsAre("page T/st_main false", "event plain", "event listed day 3", "eventByType typed 1 2 a b"));
}

TEST_F(Services, ABoxIsAnsweredOnceAndOnlyToItsOwnListener)
{
    test::ServiceListener listener(heard);
    const int silent = showMessageBox("a", "b", "OK", "", nullptr);
    const int asked = showMessageBox("a", "b", "Yes", "No", &listener);
    // The first box has no listener, so its click is heard by nobody. The second click on the
    // other box is ignored, because its first one was the answer.
    postDialogClick(silent, 0);
    postDialogClick(asked, 1);
    postDialogClick(asked, 0);
    rt::runPostedFunctions();
    EXPECT_THAT(heard, ElementsAre("click 2 1"));
}

TEST_F(Services, TheFirstReadyNetworkIsShown)
{
    test::AdScreen screen(heard);
    // A network with an unknown number is passed over and leaves no call at the host.
    screen.reserveAd(static_cast<AdNetwork>(5), "unused");
    screen.reserveAd(AdNetwork::Admob, "unit");
    screen.reserveAd(AdNetwork::UnityAds, "");

    EXPECT_EQ(screen.showRandomAds(), AdNetwork::Admob);
    host.admobAdReady = false;
    EXPECT_EQ(screen.showRandomAds(), AdNetwork::UnityAds);
    // The flag says that the video was skipped, not that it was finished.
    postUnityVideoCompleted("placement", true);
    rt::runPostedFunctions();
    EXPECT_THAT(heard, ElementsAre("ad 0 skipped"));

    host.unityAdReady = false;
    EXPECT_EQ(screen.showRandomAds(), AdNetwork::None);
    // No ad was shown this time, so the late answer finds nobody waiting and heard does not grow.
    postUnityVideoCompleted("placement", false);
    rt::runPostedFunctions();
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_THAT(host.adCalls, ElementsAre("loadAdmobAd false unit", "showAdmobAd unit", "showUnityAd"));
}

TEST_F(Services, EachAdmobVideoEarnsItsOwnRewardAndIsFollowedByAReload)
{
    test::AdScreen screen(heard);
    screen.reserveBothAds(true);

    screen.showRandomAds();
    postAdmobVideoCompleted(ADMOB_UNIT_ID, 1);
    postAdmobVideoClosed();
    rt::runPostedFunctions();
    screen.showRandomAds();
    // The second video is closed without having been completed. It counts as skipped, so the
    // reward of the first is not carried over.
    postAdmobVideoClosed();
    rt::runPostedFunctions();

    EXPECT_THAT(heard, ElementsAre("ad 3 watched", "ad 3 skipped"));
    EXPECT_EQ(host.adCalls.back(), std::string("loadAdmobAd true ") + ADMOB_UNIT_ID);
}

TEST_F(Services, AScreenThatEndsDoesNotCostAnotherItsReward)
{
    auto other = std::make_unique<test::AdScreen>(heard);
    test::AdScreen screen(heard);
    screen.reserveBothAds(true);
    screen.showRandomAds();
    // The other screen goes while this one's video is still running, and must not take the pending
    // answer with it.
    other.reset();

    postAdmobVideoCompleted(ADMOB_UNIT_ID, 1);
    postAdmobVideoClosed();
    rt::runPostedFunctions();
    EXPECT_THAT(heard, ElementsAre("ad 3 watched"));
}

} // namespace
