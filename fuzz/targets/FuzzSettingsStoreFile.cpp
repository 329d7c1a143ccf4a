#include "fuzz/targets/FuzzTargets.h"

#include "fuzz/targets/ScratchFolder.h"

#include "engine/store/SettingsStore.h"

#include <fstream>
#include <string>

namespace fuzz {

// The input is the store file as found on disk. Whatever it holds, the store
// opens, and a write that returns true is there after reopening.
int FuzzSettingsStoreFile(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    static ScratchFolder folder("store-file");
    folder.Clear();
    const std::filesystem::path file = folder.Path() / "settings.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    bool written = false;
    {
        auto store = engine::SettingsStore::OpenFile(file);
        (void)store->GetInt("a");
        (void)store->GetString("b");
        written = store->SetInt("fuzz", 42) && !store->IsInMemory();
        Check(!written || store->GetInt("fuzz") == 42, "a returned write reads back");
    }
    if (written) {
        auto reopened = engine::SettingsStore::OpenFile(file);
        Check(reopened->GetInt("fuzz") == 42, "a reopened store holds every returned write");
    }
    return 0;
}

} // namespace fuzz
