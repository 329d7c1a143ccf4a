/*
 * Plays the part of an ad service, with BeginFrame as its clock: it answers loads that are due,
 * brings the banner overlay up to date and advances the ad on screen. A load waits in a pending
 * list, Present puts one loaded ad on screen, and EndShowing clears that state before it tells the
 * ad. Ads are held as raw pointers, each paired with a weak life marker that must be tested before
 * the pointer is used. Notify carries callbacks to Engine::Post, directly or through a worker
 * thread whose queue is guarded by workerMutex.
 */
#include "engine/services/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdObject.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/BannerOverlay.h"
#include "engine/services/BannerView.h"
#include "engine/services/RewardBasedVideoAd.h"

#include <algorithm>

namespace engine {

AdNetwork::AdNetwork() : engine(&Engine::Current()) {}

AdNetwork::~AdNetwork() {
    // The thread uses the mutex, queue and engine pointer of this object, and destroying a
    // std::thread that is still joinable ends the program.
    StopWorker();
}

AdNetwork& AdNetwork::Current() {
    return Engine::Current().System<AdNetwork>();
}

AdNetwork* AdNetwork::Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<AdNetwork>() : nullptr;
}

RewardBasedVideoAd& AdNetwork::SharedRewardedVideo() {
    if (!rewardedVideo)
        rewardedVideo.reset(new RewardBasedVideoAd());
    return *rewardedVideo;
}

// ---- settings and commands -------------------------------------------------

std::string AdNetwork::RunCommand(const std::string& action) {
    // Only an unknown action answers an error text; "reward" or "close" with no fitting ad logs a
    // warning and still answers empty.
    if (action == "fill") {
        SetFill(true);
    } else if (action == "nofill") {
        SetFill(false);
    } else if (action == "reward") {
        if (!showing || showing->format() != AdFormat::Rewarded)
            LogWarning("ads reward: no rewarded video is showing");
        else
            FinishShowing();
    } else if (action == "close") {
        if (!CloseShowing())
            LogWarning("ads close: no ad is showing");
    } else {
        return "unknown action '" + action + "' (expected fill, nofill, reward or close)";
    }
    return {};
}

void AdNetwork::SetNotifyFromWorkerThread(bool enabled) {
    // A joinable thread is itself the on state, so asking for the current setting does nothing.
    if (enabled == worker.joinable())
        return;
    if (!enabled) {
        StopWorker();
        return;
    }
    // Must be cleared before the thread starts, or a worker switched on again would leave at its
    // first empty queue.
    workerStop = false;
    worker = std::thread([this] { RunWorker(); });
}

void AdNetwork::RunWorker() {
    std::unique_lock lock(workerMutex);
    for (;;) {
        workerWake.wait(lock, [this] { return workerStop || !workerQueue.empty(); });
        while (!workerQueue.empty()) {
            std::function<void()> notification = std::move(workerQueue.front());
            workerQueue.pop_front();
            // The lock is released while posting so that Notify can go on queuing; the loop tests
            // the queue again once the lock is back.
            lock.unlock();
            engine->Post(std::move(notification));
            ++workerNotifications;
            lock.lock();
        }
        // Tested only when the queue is empty, so a stop does not lose notifications already
        // queued.
        if (workerStop)
            return;
    }
}

void AdNetwork::StopWorker() {
    if (!worker.joinable())
        return;
    {
        // The flag changes under the mutex so the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(workerMutex);
        workerStop = true;
    }
    workerWake.notify_one();
    worker.join(); // the worker hands over what it still holds first
}

// ---- notifications and the journal ----------------------------------------

void AdNetwork::Notify(const std::weak_ptr<int>& life, std::function<void()> raise) {
    // The life marker is tested when the notification runs, not when it is queued, so an ad
    // destroyed in between gets no call.
    auto notification = [life, raise = std::move(raise)] {
        if (!life.expired())
            raise();
    };
    if (worker.joinable()) {
        {
            std::lock_guard lock(workerMutex);
            workerQueue.push_back(std::move(notification));
        }
        workerWake.notify_one();
    } else {
        engine->Post(std::move(notification));
    }
}

void AdNetwork::Record(AdObject& ad, const char* action) {
    engine->Journals().Write("ads", {{"format", AdFormatName(ad.kind)}, {"action", action}, {"unit", ad.unit}});
}

// ---- loads -----------------------------------------------------------------

void AdNetwork::TrackBanner(BannerView& banner) {
    banners.emplace_back(&banner, banner.life);
}

void AdNetwork::RequestLoad(AdObject& ad) {
    Record(ad, "request");
    // The due time is fixed here: a request at 10.0 s with a delay of 1 s is due at 11.0 s even if
    // the delay is changed later. Fill and failure message are read only when the load is
    // answered.
    pending.push_back({&ad, ad.life, engine->TimeData().realtimeSinceStartup + loadDelay});
}

void AdNetwork::AnswerDueLoads() {
    // The extra microsecond keeps rounding from pushing a load that is due now into the next
    // frame.
    const double now = engine->TimeData().realtimeSinceStartup + 1e-6;
    std::vector<PendingLoad> due;
    // Due loads are moved to their own list before any is answered, so a request made during an
    // answer can add to pending without upsetting the loop. Loads whose ad is gone are dropped.
    std::erase_if(pending, [&](const PendingLoad& load) {
        if (load.life.expired())
            return true;
        if (load.due > now)
            return false;
        due.push_back(load);
        return true;
    });
    for (const PendingLoad& load : due) {
        // Tested again because an earlier answer in this batch may have destroyed the ad; life
        // comes first, as the pointer may not be followed once it has expired.
        if (load.life.expired() || load.ad->destroyed)
            continue;
        AdObject& ad = *load.ad;
        // An empty unit fails even when fill is on, with its own message; when fill is off, the
        // configured message is used for any unit.
        bool filled = fills && !ad.unit.empty();
        std::string message = fills ? "Invalid ad unit id" : failureMessage;
        // A failed reload leaves an ad that was already loaded in place.
        ad.loaded = ad.loaded || filled;
        Record(ad, filled ? "load" : "fail");
        ad.LoadAnswered(filled, filled ? std::string() : message);
    }
}

// Drops the raw pointers held in pending, banners and showingAd, so none outlives the ad.
void AdNetwork::Forget(AdObject& ad) {
    std::erase_if(pending, [&](const PendingLoad& load) { return load.ad == &ad; });
    std::erase_if(banners, [&](const auto& entry) { return entry.first == &ad; });
    if (showingAd == &ad) {
        // Destroyed while on screen: the overlay goes without notifications.
        Record(ad, "close");
        showing.reset();
        showingAd = nullptr;
        rewardHeld = false;
        DestroyOverlay();
    }
}

std::vector<const BannerView*> AdNetwork::DisplayedBanners() const {
    std::vector<const BannerView*> shown;
    for (const auto& [banner, life] : banners)
        if (!life.expired() && banner->IsDisplayed())
            shown.push_back(banner);
    return shown;
}

// ---- the ad on screen --------------------------------------------------------

AdObject* AdNetwork::ShowingAd() const {
    return showingLife.expired() ? nullptr : showingAd;
}

bool AdNetwork::Present(AdObject& ad) {
    // Refused before anything changes, so the ad keeps its loaded flag and can be shown later.
    if (showing) {
        LogWarning(Str("The ", AdFormatName(ad.kind), " ad '", ad.unit, "' cannot show while another ad is showing"));
        return false;
    }
    showing.emplace(ad.kind, ad.unit);
    showingAd = &ad;
    showingLife = ad.life;
    rewardHeld = false;
    ad.loaded = false; // a full-window ad is used up by its show
    Record(ad, "show");
    overlay = AdOverlay::Create(*showing);
    engine->System<InputSystem>().OpenFullScreenOverlay();
    holdingInput = true;
    // Called last, when the showing state, the overlay and the input hold are all in place.
    ad.Opened();
    return true;
}

bool AdNetwork::FinishShowing() {
    if (!showing)
        return false;
    if (showing->RunToEnd())
        GrantReward();
    return true;
}

void AdNetwork::GrantReward() {
    AdObject* ad = ShowingAd();
    if (!ad || ad->kind != AdFormat::Rewarded)
        return;
    // Completion is reported at once in either order; with AfterClose the reward itself waits in
    // rewardHeld until EndShowing.
    ad->Completed();
    if (rewardOrder == RewardOrder::AfterClose) {
        rewardHeld = true;
        return;
    }
    Record(*ad, "reward");
    ad->Rewarded(reward);
}

bool AdNetwork::CloseShowing() {
    if (!showing)
        return false;
    EndShowing();
    return true;
}

void AdNetwork::EndShowing() {
    // Fetched before the state is cleared. If the ad has expired, the overlay still goes, but
    // nothing is recorded or reported and a held reward lapses.
    AdObject* ad = ShowingAd();
    showing.reset();
    showingAd = nullptr;
    DestroyOverlay();
    // Taken into a local before Closed runs, because a new Present resets rewardHeld.
    bool held = std::exchange(rewardHeld, false);
    if (!ad)
        return;
    Record(*ad, "close");
    ad->Closed();
    if (held) {
        Record(*ad, "reward");
        ad->Rewarded(reward);
    }
}

void AdNetwork::DestroyOverlay() {
    if (GameObject* root = overlay.get())
        Object::Destroy(root);
    overlay.reset();
    // The exchange makes sure that each hold on the input is released once, even if this runs
    // again.
    if (std::exchange(holdingInput, false))
        engine->System<InputSystem>().CloseFullScreenOverlay();
}

void AdNetwork::SyncBannerOverlay() {
    std::vector<const BannerView*> shown = DisplayedBanners();
    std::vector<std::tuple<const BannerView*, int, int, int>> key;
    for (const BannerView* banner : shown)
        key.emplace_back(banner, static_cast<int>(banner->position()), banner->size().width, banner->size().height);
    // Rebuilds only when a banner, its dock or its size has changed, or when banners should be
    // visible but the overlay object is gone.
    if (key == bannerOverlayKey && (bannerOverlay || key.empty()))
        return;
    if (GameObject* root = bannerOverlay.get())
        Object::Destroy(root);
    bannerOverlay = shown.empty() ? nullptr : BannerOverlay::Create(shown);
    bannerOverlayKey = std::move(key);
}

void AdNetwork::BeginFrame() {
    // Loads come first so the banner overlay is built from this frame's answers.
    AnswerDueLoads();
    SyncBannerOverlay();
    if (showing && showing->Tick(engine->TimeData().unscaledDeltaTime))
        GrantReward();
}

} // namespace engine
