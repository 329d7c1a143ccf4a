#pragma once
// The stand-in advertising network of the desktop build: one per engine,
// created on first use. It answers every load after a delay (1 s by
// default) with an ad ("fill", the default) or a failure ("nofill"), shows
// full-window ads one at a time (AdPresentation, drawn by AdOverlay), and
// writes every request, load, failure, show, close and reward to the "ads"
// journal as {"format", "action", "unit"}.
//
// Timing runs on unscaled frame time in BeginFrame (phase 1), so headless
// runs are deterministic; answers and overlay events are decided on the main
// thread and their notifications go through Engine::Post, either straight
// away (the default) or from a worker thread, as a real network would.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/services/AdPresentation.h"
#include "engine/services/Reward.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {

class AdObject;
class BannerView;
class Engine;
class GameObject;
class GameObject;
class RewardBasedVideoAd;

// When a rewarded video that ran to its end reports its reward.
enum class RewardOrder { BeforeClose, AfterClose };

class AdNetwork : public EngineSystem {
public:
    static constexpr float DEFAULT_LOAD_DELAY = 1.0f;
    static constexpr const char* DEFAULT_FAILURE_MESSAGE = "No fill";

    AdNetwork();
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    static AdNetwork& Current();
    // The network of the running engine, without creating it.
    static AdNetwork* Find();

    // Settings; they apply to every answer decided after the change.
    void SetFill(bool fill) { fills = fill; }
    bool Fill() const { return fills; }
    void SetLoadDelay(float seconds) { loadDelay = seconds < 0.0f ? 0.0f : seconds; }
    float LoadDelay() const { return loadDelay; }
    void SetFailureMessage(std::string message) { failureMessage = std::move(message); }
    void SetRewardOrder(RewardOrder order) { rewardOrder = order; }
    void SetNotifyFromWorkerThread(bool worker);
    // Notifications the worker thread has handed to the main-thread queue.
    int WorkerNotifications() const { return workerNotifications.load(); }

    // The `--ads` option and the script's `ads` lines: "fill", "nofill",
    // "reward" (the showing rewarded video runs to its end) or "close" (the
    // showing ad's close control). Answers an error, empty on success.
    std::string RunCommand(const std::string& action);

    // The full-window ad on screen, or null.
    const AdPresentation* Showing() const { return showing ? &*showing : nullptr; }
    // The showing ad runs to its end now (a rewarded one earns its reward).
    bool FinishShowing();
    // The close control of the showing ad.
    bool CloseShowing();
    // Banners loaded, shown and not destroyed, for the overlay to draw.
    std::vector<const BannerView*> DisplayedBanners() const;

    RewardBasedVideoAd& SharedRewardedVideo();

    // Global state set through MobileAds and Mediation.
    void MarkInitialized() { initialized = true; }
    bool Initialized() const { return initialized; }
    void SetPausesOnBackground(bool pause) { pausesOnBackground = pause; }
    bool PausesOnBackground() const { return pausesOnBackground; }
    void AddMediationAdapter(std::string partner) { adapters.push_back(std::move(partner)); }
    const std::vector<std::string>& MediationAdapters() const { return adapters; }

    void BeginFrame() override;

private:
    friend class AdObject;
    friend class BannerView;
    struct PendingLoad {
        AdObject* ad;
        std::weak_ptr<int> life;
        double due;
    };

    void TrackBanner(BannerView& banner);
    void RequestLoad(AdObject& ad);
    bool Present(AdObject& ad);
    void Forget(AdObject& ad);
    void Notify(const std::weak_ptr<int>& life, std::function<void()> raise);
    void Record(AdObject& ad, const char* action);
    void AnswerDueLoads();
    void EndShowing();
    void GrantReward();
    void RunWorker();
    void StopWorker();
    AdObject* ShowingAd() const;
    void DestroyOverlay();
    void SyncBannerOverlay();

    Engine* engine;
    bool fills = true;
    float loadDelay = DEFAULT_LOAD_DELAY;
    std::string failureMessage = DEFAULT_FAILURE_MESSAGE;
    RewardOrder rewardOrder = RewardOrder::BeforeClose;
    Reward reward{"coins", 1.0};

    bool initialized = false;
    bool pausesOnBackground = false;
    std::vector<std::string> adapters;

    std::vector<PendingLoad> pending;
    std::optional<AdPresentation> showing;
    AdObject* showingAd = nullptr;
    std::weak_ptr<int> showingLife;
    bool rewardHeld = false;
    std::vector<std::pair<BannerView*, std::weak_ptr<int>>> banners;
    Ref<GameObject> overlay;
    // The overlay holds the game's input (and paused the app) until it goes.
    bool holdingInput = false;
    Ref<GameObject> bannerOverlay;
    // What the banner overlay was built for: each banner with its dock and size.
    std::vector<std::tuple<const BannerView*, int, int, int>> bannerOverlayKey;
    std::unique_ptr<RewardBasedVideoAd> rewardedVideo;

    std::thread worker;
    std::mutex workerMutex;
    std::condition_variable workerWake;
    std::deque<std::function<void()>> workerQueue;
    bool workerStop = false;
    std::atomic<int> workerNotifications{0};
};

} // namespace engine
