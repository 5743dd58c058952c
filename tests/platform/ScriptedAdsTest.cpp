// The scripted advertising SDK: events on the SDK's own thread, Flush as the
// point where the main thread knows they have all arrived, and the rewarded
// video's loaded state through a whole view.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/platform/ScriptedAds.h"

namespace {
// What the listeners saw, written from the SDK thread.
struct Seen {
    // Guards both lists. They grow together under one lock, so the same index in each belongs to
    // the same event.
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    void Add(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
};

// The callbacks hold seen by reference and run on the SDK thread, so a test must Flush before seen
// goes out of scope.
RewardedVideoListener Recording(Seen& seen) {
    RewardedVideoListener l;
    l.onLoaded = [&] { seen.Add("loaded"); };
    l.onFailedToLoad = [&](const std::string& message) { seen.Add("failed:" + message); };
    l.onOpening = [&] { seen.Add("opening"); };
    l.onStarted = [&] { seen.Add("started"); };
    // The cast keeps decimals out of the text: an amount of 2 is noted as "rewarded:continue:2".
    l.onRewarded = [&](const AdReward& r) { seen.Add("rewarded:" + r.type + ":" + std::to_string(int(r.amount))); };
    l.onClosed = [&] { seen.Add("closed"); };
    l.onLeftApplication = [&] { seen.Add("left"); };
    return l;
}
}

TEST(ScriptedAds, EventsArriveOnTheSdkThreadInOrderAndFlushWaitsForAllOfThem) {
    ScriptedAds ads;
    Seen seen;
    ads.SetRewardedVideoListener(Recording(seen));
    const std::vector<std::string> script = {"opening", "started", "closed", "left"};
    // Fifty rounds of four events make 200, enough for a lost or swapped delivery to show.
    for (int round = 0; round < 50; ++round)
        for (const auto& event : script) ASSERT_TRUE(ads.Deliver(event));
    ads.Flush();

    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_EQ(seen.events.size(), 200u);
    // The script repeats every four events, so event 6, for example, must be script[2], "closed".
    for (size_t i = 0; i < seen.events.size(); ++i) EXPECT_EQ(seen.events[i], script[i % 4]) << i;
    for (auto id : seen.threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(ScriptedAds, AWatchedVideoIsLoadedUntilShownAndRewardsBeforeItCloses) {
    ScriptedAds ads;
    ads.SetReward({"continue", 2});
    Seen seen;
    // Starts from the recording listener and replaces only the two callbacks that also ask for a
    // new video.
    RewardedVideoListener listener = Recording(seen);
    // As the game does: each reward and each close asks for the next video,
    // from the SDK thread, while the SDK is delivering.
    listener.onRewarded = [&](const AdReward& r) {
        seen.Add("rewarded:" + r.type + ":" + std::to_string(int(r.amount)));
        ads.LoadRewardedVideo("video-unit");
    };
    listener.onClosed = [&] { seen.Add("closed"); ads.LoadRewardedVideo("video-unit"); };
    ads.SetRewardedVideoListener(listener);

    ads.LoadRewardedVideo("video-unit");
    ads.Flush();
    EXPECT_FALSE(ads.IsRewardedVideoLoaded()) << "a request alone loads nothing";
    ads.Deliver("loaded");
    ads.Flush();
    EXPECT_TRUE(ads.IsRewardedVideoLoaded());
    ads.ShowRewardedVideo();
    // Checked without a Flush: showing uses up the video within the call itself and not with a
    // later event.
    EXPECT_FALSE(ads.IsRewardedVideoLoaded()) << "a shown video is used up";
    for (const char* event : {"opening", "started", "rewarded", "closed"}) ads.Deliver(event);
    ads.Flush();

    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded:continue:2", "closed"}));
    // The last two loads come from the reward and from the close. They leave no video ready, since
    // no "loaded" event followed them.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"rewarded.load", "rewarded.show", "rewarded.load", "rewarded.load"}));
    EXPECT_FALSE(ads.IsRewardedVideoLoaded());
}

TEST(ScriptedAds, AFailedLoadLeavesNoVideoAndPassesTheNetworksMessage) {
    ScriptedAds ads;
    Seen seen;
    ads.SetRewardedVideoListener(Recording(seen));
    // Loads successfully first, so that the failure has a loaded state to clear.
    ads.Deliver("loaded");
    ads.Deliver("failed");
    ads.Flush();
    EXPECT_FALSE(ads.IsRewardedVideoLoaded());
    ASSERT_EQ(seen.events.size(), 2u);
    // The wording is left open; the text only has to be longer than the prefix, so an empty
    // message would fail.
    EXPECT_GT(seen.events[1].size(), std::string("failed:").size());
}

TEST(ScriptedAds, AClosedInterstitialCanBeReplacedFromItsOwnListener) {
    ScriptedAds ads;
    int closes = 0;
    // Held in a named std::function so that it can register itself again. It replaces the listener
    // while that listener is running, which the SDK has to survive.
    std::function<void()> replace = [&] {
        ++closes;
        ads.Flush();   // on the SDK thread: must return, not wait for itself
        ads.DestroyInterstitial();
        ads.LoadInterstitial("interstitial-unit");
        ads.SetInterstitialClosedListener(replace);
    };
    ads.LoadInterstitial("interstitial-unit");
    ads.SetInterstitialClosedListener(replace);
    // Unlike the rewarded video, an interstitial counts as loaded from the request alone, with no
    // event delivered.
    EXPECT_TRUE(ads.IsInterstitialLoaded());
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    ads.Deliver("interstitial-closed");
    ads.Deliver("interstitial-closed");
    // closes is written on the SDK thread without a lock, so it may be read only after this Flush.
    ads.Flush();

    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(ads.IsInterstitialLoaded());
    // One load and one show from the test, then a destroy and a load for each of the two closes:
    // six calls.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"interstitial.load", "interstitial.show",
                                                     "interstitial.destroy", "interstitial.load",
                                                     "interstitial.destroy", "interstitial.load"}));
}

TEST(ScriptedAds, AThrowingListenerIsLoggedAndLaterEventsStillArrive) {
    Debug::SetQuiet(true);
    Debug::ClearRecent();
    ScriptedAds ads;
    Seen seen;
    RewardedVideoListener listener = Recording(seen);
    // An exception that left the SDK thread's function would end the whole process, so it has to
    // be caught around each listener. As this replaces the recording callback, "opening" is
    // missing from the events below.
    listener.onOpening = [] { throw std::runtime_error("boom"); };
    ads.SetRewardedVideoListener(listener);
    ads.Deliver("opening");
    ads.Deliver("started");
    ads.Flush();
    EXPECT_EQ(seen.events, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(Debug::HasLine("Ads: a listener of \"opening\" threw: boom"));
}

TEST(ScriptedAds, UnknownEventNamesAreRefusedAndBannerStateFollowsRequests) {
    ScriptedAds ads;
    // Deliver returns false for a name it does not know, so a misspelt event in a test can be
    // noticed by checking the result.
    EXPECT_FALSE(ads.Deliver("finished"));
    EXPECT_FALSE(ads.Deliver(""));
    EXPECT_FALSE(ads.IsBannerVisible());
    ads.RequestBanner("banner-unit", AdPosition::Bottom);
    ads.HideBanner();
    // The banner's state changes within the calls, so no Flush is needed in this test.
    EXPECT_FALSE(ads.IsBannerVisible());
    ads.ShowBanner();
    EXPECT_TRUE(ads.IsBannerVisible());
    ads.DestroyBanner();
    EXPECT_FALSE(ads.IsBannerVisible());
    // Holds just the four banner requests: neither the refused events nor the visibility queries
    // are recorded as calls.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"banner.request", "banner.hide", "banner.show", "banner.destroy"}));
}
