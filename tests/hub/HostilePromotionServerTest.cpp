// The promotion against a server that sends what an attacker or a broken
// server would: an icon of 8192 x 8192 pixels in a few kilobytes, a crafted
// JPEG that crashed the old decoder, and an icon that always fails. The
// program keeps drawing frames, stays small, backs off, and rotates the rest.
#include "PromotionFixture.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

using promotion_test::PromotionTest;
using promotion_test::ReadFile;
using promotion_test::Record;

std::string Fixture(const std::string& name) {
    return ReadFile(std::string(MINIGAMES_SOURCE_DIR) + "/tests/fixtures/fuzz/image/" + name);
}

// Peak resident memory of this process (each test runs in its own), in MB.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

class HostilePromotionServerTest : public PromotionTest {
protected:
    // One frame, its wall time kept.
    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        engine.Step(1.0f / 60.0f);
        longestFrame =
            std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    bool FramesUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < limit) {
            Frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    double longestFrame = 0.0;
};

TEST_F(HostilePromotionServerTest, HugeCraftedAndFailingIconsLeaveTheFramesTheMemoryAndTheRotationAlone) {
    const std::string huge = Fixture("png-8192x8192.png");
    ASSERT_LT(huge.size(), 16u * 1024u); // a small body that names 64 million pixels
    server.ServeIcon("huge.png", huge);
    server.ServeIcon("crafted.jpg", Fixture("jpeg-progressive-undefined-huffman.jpg"));
    server.ServeIcon("dht.jpg", Fixture("jpeg-dht-counts-over-256.jpg"));
    server.FailIcon("fails", 1000000);
    std::string list = "h";
    list += Record(0, "key_huge", "Huge", "https://s.example/0", "com.h", 60, server.Icon("huge.png"));
    list += Record(1, "key_jpeg", "Crafted", "https://s.example/1", "com.j", 30, server.Icon("crafted.jpg"));
    list += Record(2, "key_fail", "Fails", "https://s.example/2", "com.f", 0, server.Icon("fails"));
    list += Record(3, "key_a", "App A", "https://s.example/a", "com.a", 0, server.Icon("a"));
    list += Record(4, "key_dht", "Dht", "https://s.example/4", "com.d", 0, server.Icon("dht.jpg"));
    list += Record(5, "key_b", "App B", "https://s.example/b", "com.b", 0, server.Icon("b"));
    Start(list);

    const char* hostile[] = {"huge.png", "crafted.jpg", "fails", "dht.jpg"};
    ASSERT_TRUE(FramesUntil([&] {
        return ads() && ads()->_numAdsLoaded == 2 &&
               std::all_of(std::begin(hostile), std::end(hostile),
                           [&](const char* n) { return server.IconRequests(n) >= 1; });
    }));
    // A minute of play, with real time for the answers to arrive.
    std::vector<int> shown;
    while (engine::Time::time() < 62.0f) {
        FramesUntil([] { return true; });
        if (engine::Time::frameCount() % 30 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (shown.empty() || shown.back() != ads()->_indexAds)
            shown.push_back(ads()->_indexAds);
    }

    // Drawing went on: no frame waited for a decode (one of 64 million pixels took 0.8 s).
    EXPECT_LT(longestFrame, 0.5);
    EXPECT_LT(PeakResidentMb(), 200.0);
    // Retries at 2, 6, 14 and 30 s: five requests a minute at most, not thirty.
    for (const char* name : hostile)
        EXPECT_LE(server.IconRequests(name), 5) << name;
    EXPECT_GE(server.IconRequests("fails"), 2);
    // The tiles went on rotating between the two good icons.
    ASSERT_GE(shown.size(), 8u);
    for (int record : shown)
        EXPECT_TRUE(record == 0 || record == 3 || record == 5) << record; // 0 only before the first turn
    EXPECT_NE(std::find(shown.begin(), shown.end(), 3), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), 5), shown.end());
    for (int record : {0, 1, 2, 4})
        EXPECT_EQ(ads()->_SpriteAdsGame[record], nullptr) << record;
}

} // namespace
