/*
 * Runs a local HTTP server beside an engine scene, so that promotion tests go through real
 * downloads. The test thread sets replies and reads request counts while httplib's threads answer,
 * and both sides share that state under one mutex, with a condition variable to release held
 * answers. A test prepares the server, then Start stores the list and loads the scene, and the
 * waiting helpers step frames until the outcome shows. The remaining helpers read results from the
 * hub's static instances and the engine's journals.
 */
#pragma once
// A real HTTP server on 127.0.0.1 serving a promotion list and icons, and an
// engine with the hub's promotion objects built as the hub root builds them.
#include "hub/AdsAll.h"
#include "hub/DataGame.h"
#include "hub/HubRoot.h"
#include "hub/HubUi.h"
#include "hub/InterMyAds.h"
#include "hub/MyAds.h"
#include "hub/MyTipView.h"
#include "hub/RemoveAdsByInstallGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/services/AndroidBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace promotion_test {

// A file that cannot be opened gives an empty string and no error.
inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

inline std::string IconBytes() {
    // Read from disk on first use and then kept. Initialisation of a local static is thread-safe,
    // which matters because server threads call this.
    static const std::string bytes =
        ReadFile(std::string(MINIGAMES_SOURCE_DIR) + "/assets/promotion/icons/pebble_drift.png");
    return bytes;
}

// Serves /list.txt and /icons/<name>. Responses can be held back until
// released, and icons can fail a number of times first.
class PromotionServer {
public:
    PromotionServer() {
        server.Get("/list.txt", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // Counted before the wait, so a test can see that a request has arrived while its
            // answer is still held back.
            ++listRequests;
            changed.notify_all();
            // The wait gives up the mutex, so the test can change the list or the hold meanwhile.
            // The list is read afterwards, so a held request gets the text that is current at its
            // release.
            changed.wait(lock, [this] { return !holdList || stopping; });
            response.set_content(list, "text/plain");
        });
        server.Get(R"(/icons/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            std::unique_lock lock(mutex);
            ++iconRequests[name];
            changed.notify_all();
            changed.wait(lock, [this] { return !holdIcons || stopping; });
            // Failures come before any stored or oversized body, so a name can fail a few times
            // and then deliver. Looking up an unknown name creates a count of 0, which means no
            // failure.
            if (iconFailures[name] > 0) {
                --iconFailures[name];
                response.status = 404;
                return;
            }
            if (auto served = servedIcons.find(name); served != servedIcons.end()) {
                response.set_content(served->second, "image/png");
                return;
            }
            if (hugeIcons.count(name)) {
                response.set_content(std::string(3u * 1024u * 1024u, 'x'), "image/png");
                return;
            }
            response.set_content(IconBytes(), "image/png");
        });
        // The system picks a free port. Binding before the thread starts means that the port is
        // known by the time Url is called, and it does not change afterwards, so Url needs no
        // lock.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // The constructor returns only when the server is running, so the first download cannot
        // come too early.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromotionServer() {
        {
            std::lock_guard lock(mutex);
            // Held handlers have to be released first. Otherwise they would keep waiting, the
            // listening thread could not finish, and join would hang.
            stopping = true;
        }
        changed.notify_all();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::string Icon(const std::string& name) const { return Url("/icons/" + name); }

    void SetList(std::string text) {
        std::lock_guard lock(mutex);
        list = std::move(text);
    }
    void HoldList(bool hold) {
        {
            // The inner scope frees the mutex before the notification, so a woken handler can take
            // it straight away.
            std::lock_guard lock(mutex);
            holdList = hold;
        }
        changed.notify_all();
    }
    void HoldIcons(bool hold) {
        {
            std::lock_guard lock(mutex);
            holdIcons = hold;
        }
        changed.notify_all();
    }
    void FailIcon(const std::string& name, int times) {
        std::lock_guard lock(mutex);
        // Counts down with each answered request, so 3 means that the fourth succeeds. Tests pass
        // a number far above what they request to make an icon fail throughout.
        iconFailures[name] = times;
    }
    // Serves `bytes` as the icon `name`.
    void ServeIcon(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex);
        servedIcons[name] = std::move(bytes);
    }
    // Serves a body past the icon size cap.
    void HugeIcon(const std::string& name) {
        std::lock_guard lock(mutex);
        hugeIcons.insert(name);
    }
    int ListRequests() {
        std::lock_guard lock(mutex);
        return listRequests;
    }
    int IconRequests(const std::string& name) {
        std::lock_guard lock(mutex);
        // A name that was never requested gives 0, so tests can also use this to show that no
        // request was made.
        return iconRequests[name];
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::string list;
    bool holdList = false;
    bool holdIcons = false;
    bool stopping = false;
    int listRequests = 0;
    std::map<std::string, int> iconRequests;
    std::map<std::string, int> iconFailures;
    std::set<std::string> hugeIcons;
    std::map<std::string, std::string> servedIcons;
};

// A list record in the list format.
inline std::string Record(int number, const std::string& key, const std::string& name, const std::string& link,
                          const std::string& package, int bonus, const std::string& icon,
                          const std::string& description = "About the app") {
    // Each record begins with its own star, so records can be joined directly after any header
    // text. Nothing is escaped: a comma or star inside a value would shift or split the fields.
    return "*" + std::to_string(number) + "," + key + "," + name + "," + link + "," + package + "," +
           std::to_string(bonus) + "," + icon + "," + description;
}

// An engine whose scene holds the hub canvas with the promotion objects, the
// ad policy and the toast, talking to a PromotionServer.
class PromotionTest : public testing::Test {
protected:
    void SetUp() override {
        engine::LogSettings::SetForced(true);
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        hub::DataGame::url = server.Url("/list.txt");
        // Registers the scene without loading it, which leaves a test time to set up installed
        // packages, stored keys and server replies before Start.
        engine.RegisterScene("promotion", [] {
            engine::GameObject::Create("AdsAll")->AddComponent<hub::AdsAll>();
            engine::GameObject* canvas = hub::ui::MakeCanvas("HubCanvas", 100);
            hub::BuildPromotionObjects(canvas->transform(), canvas->transform());
            hub::BuildToast(canvas->transform());
        });
    }
    // The override is static and outlives the engine, so it is cleared here for the tests that
    // follow.
    void TearDown() override { engine::Reachability::SetOverride(std::nullopt); }

    // Builds the scene with `list` served; the download starts at once.
    void Start(const std::string& list) {
        server.SetList(list);
        engine.LoadSceneNow("promotion");
        engine.StepFrames(1);
    }

    // Runs frames until `done` holds, waiting in real time for the network.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < limit) {
            // Each round adds 1/60 s of engine time but may take little more than a millisecond of
            // real time. One real second can thus move the engine by up to about 16 s, so a long
            // wait can also set off rotation turns and retries.
            engine.Step(1.0f / 60.0f);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last check, for a condition that came true just as the time ran out.
        return done();
    }
    // Runs frames for a while of real time, for answers that are not awaited.
    void StepForRealTime(double realSeconds) {
        // The condition never holds, so this runs for the full time. The engine clock moves on
        // too.
        StepUntil([] { return false; }, realSeconds);
    }
    bool WaitForList() {
        return StepUntil([] { return ads() && ads()->_numberAds > 0; });
    }
    // Until every icon is present and counted (the count runs on the 2 s tick,
    // which also restarts the shared timer).
    bool WaitForIcons() {
        // The check for more than zero records is needed because before the list arrives both
        // counts are 0 and would already be equal.
        return StepUntil([] { return ads() && ads()->_numberAds > 0 && ads()->_numAdsLoaded == ads()->_numberAds; });
    }

    static hub::MyAds* ads() { return hub::MyAds::instance.get(); }
    static hub::InterMyAds* window() { return hub::InterMyAds::_current.get(); }
    static hub::RemoveAdsByInstallGame* popup() { return hub::RemoveAdsByInstallGame::_current.get(); }

    // Clicks a control by name as a bound button would.
    static void Click(const std::string& name) {
        // Calls the button's handlers directly, without any pointer input. A failed ASSERT leaves
        // only this function, so the calling test continues.
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not an active object";
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name << " is not a button";
        button->onClick.Invoke();
    }

    static std::string Toast() {
        hub::MyTipView* toast = hub::MyTipView::instance.get();
        // Gives an empty text when no toast is visible, so a test can compare the result without
        // checking for null.
        if (!toast || !toast->gameObject()->activeInHierarchy() || !toast->lblText)
            return "";
        return toast->lblText->text();
    }

    std::vector<std::string> OpenedUrls() {
        std::vector<std::string> urls;
        for (const auto& entry : engine.Journals().Entries("urls"))
            urls.push_back(entry["url"].get<std::string>());
        return urls;
    }

    std::vector<std::string> AnalyticsValues(const std::string& event) {
        std::vector<std::string> values;
        // Joins parameter and value with a slash, as in "CheckMyAds/OKkey_b", so that one string
        // comparison covers both.
        for (const auto& entry : engine.Journals().Entries("analytics"))
            if (entry["event"] == event)
                values.push_back(entry["param"].get<std::string>() + "/" + entry["value"].get<std::string>());
        return values;
    }

    // Declared before the engine because members are destroyed in reverse order: the engine and
    // its downloads go first, while the server is still there.
    PromotionServer server;
    engine::Engine engine;
};

} // namespace promotion_test
