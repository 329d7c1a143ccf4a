/*
 * Stores the input as the arcade progress string, lets the scene manager load it and checks the
 * resulting map and level numbering. The progress then goes through save, load and save again, and
 * both the records and the saved string must stay the same. One manager serves all these steps, so
 * each load and save works on the state the step before left.
 */
#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/SolitaireShell.h"

#include "games/solitaire/shell/SoluteSceneManager.h"

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"

#include <string>

namespace fuzz {
namespace {

using solitaire::MapData;
using solitaire::SoluteSceneManager;

// Walks one map and looks each number up in the other; equal sizes make that enough to rule out
// extra maps on either side.
bool SameProgress(const std::map<int, std::vector<MapData>>& a, const std::map<int, std::vector<MapData>>& b) {
    if (a.size() != b.size())
        return false;
    for (const auto& [number, records] : a) {
        auto it = b.find(number);
        if (it == b.end() || it->second.size() != records.size())
            return false;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const MapData &x = records[i], &y = it->second[i];
            if (x.Level != y.Level || x.Star != y.Star || x.Score != y.Score || x.IsLock != y.IsLock)
                return false;
        }
    }
    return true;
}

} // namespace

// The stored arcade progress is read, or replaced by fresh progress with its
// log line; what is read is saved and read back the same.
int FuzzSolitaireProgress(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    SoluteSceneManager& manager = SolitaireShell::Manager();
    const std::string key = SoluteSceneManager::USER_DATA;
    engine::PlayerPrefs::SetString(key, std::string(reinterpret_cast<const char*>(data), size));
    bool replaced = false;
    {
        engine::LogCapture log;
        manager.LoadUserData();
        replaced = log.Contains("[SoluteSceneManager] unreadable arcade progress replaced by fresh progress");
        Check(log.Lines().size() == (replaced ? 1u : 0u), "progress is read quietly or replaced with one log line");
    }
    // std::map iterates in key order, so keys 1, 2, 3 pass, while 1, 3 fails at the second step,
    // where 2 is expected.
    int map = 1;
    for (const auto& [number, records] : manager.AllMapData) {
        Check(number == map++, "maps are numbered from 1 on");
        for (std::size_t r = 0; r < records.size(); ++r)
            Check(records[r].Level == static_cast<int>(r) + 1, "levels are numbered from 1 on in their map");
    }
    if (replaced) {
        Check(manager.AllMapData.size() == static_cast<std::size_t>(manager.MapNumber), "fresh progress has every map");
        Check(!manager.AllMapData.at(1).front().IsLock, "fresh progress opens the first level");
    }
    // A copy, not a reference, because the load below works on the same manager's AllMapData.
    const std::map<int, std::vector<MapData>> read = manager.AllMapData;
    manager.SaveData();
    const std::string saved = engine::PlayerPrefs::GetString(key);
    engine::LogCapture log;
    manager.LoadUserData();
    Check(log.Lines().empty(), "saved progress is read again");
    Check(SameProgress(manager.AllMapData, read), "saved progress reads the same");
    // The string is compared as well as the records, so a second save must not reorder or reformat
    // anything.
    manager.SaveData();
    Check(engine::PlayerPrefs::GetString(key) == saved, "saving progress read back gives the same string");
    return 0;
}

} // namespace fuzz
