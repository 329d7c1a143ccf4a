/*
 * Turns the input into a run of store operations and applies each successful write to a map as
 * well. The map is then compared with the open store and again after the file is reopened, so both
 * live reads and saved data are covered. The store file is fresh for each input, so results do not
 * depend on earlier runs.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "fuzz/targets/InputReader.h"
#include "fuzz/targets/ScratchFolder.h"

#include "engine/store/SettingsStore.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <variant>

namespace fuzz {
namespace {

using Value = std::variant<int, float, std::string>;

// A string of at most `most` bytes, its length read first.
std::string Text(InputReader& in, std::size_t most) {
    // Adding one makes the full length reachable: with most at 24 the result is 0 to 24, and a
    // byte of 30 gives 5.
    const std::size_t length = in.Byte() % (most + 1);
    return in.Bytes(length);
}

// Mostly a few short keys, so writes meet earlier ones; now and then any bytes.
std::string Key(InputReader& in) {
    const std::uint8_t pick = in.Byte();
    // 224 of the 256 byte values, seven in eight, lead to k0 to k5.
    if (pick < 224)
        return "k" + std::to_string(pick % 6);
    return Text(in, 24);
}

// Walks the model's entries and reads each one with the getter of the kind last written to it.
void Compare(const engine::SettingsStore& store, const std::map<std::string, Value>& model, const char* when) {
    for (const auto& [key, value] : model) {
        if (const int* i = std::get_if<int>(&value)) {
            // The default differs from the expected value in its lowest bit, 5 for a stored 4, so
            // an answer that falls back to the default fails.
            Check(store.GetInt(key, *i ^ 1) == *i, when, "int of " + key);
        } else if (const float* f = std::get_if<float>(&value)) {
            // Exact comparison works because NaN never enters the model. A stored 0.5 equals the
            // default, so for that value the HasKey check below is what shows a lost key.
            const float read = store.GetFloat(key, 0.5f);
            Check(read == *f, when, "float of " + key);
        } else {
            Check(store.GetString(key, "\x01missing") == std::get<std::string>(value), when, "string of " + key);
        }
        Check(store.HasKey(key), when, "key " + key);
    }
}

} // namespace

// Operations against a std::map model, on a file store that is reopened at
// the end: every write that returned true is there, and nothing else.
int FuzzSettingsStoreApi(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // One folder serves the whole process and is emptied for each input.
    static ScratchFolder folder("store-api");
    folder.Clear();
    const std::filesystem::path file = folder.Path() / "settings.sqlite3";
    std::map<std::string, Value> model;
    InputReader in(data, size);
    {
        // This store lives only inside the block, so it is gone before the same file is opened
        // again below.
        auto store = engine::SettingsStore::OpenFile(file);
        Check(!store->IsInMemory(), "a fresh file store opens");
        // The cap of 64 steps bounds the time one input can take.
        for (int step = 0; !in.Empty() && step < 64; ++step) {
            // 0 to 4 each have a case; 5 and 6 both fall to the read in the default case.
            const std::uint8_t op = in.Byte() % 7;
            // Read for each operation, including DeleteAll, which has no use for it.
            const std::string key = Key(in);
            switch (op) {
            case 0: {
                const int value = static_cast<int>(in.Word());
                Check(store->SetInt(key, value), "SetInt goes through");
                // The model keeps one value per key, so a write of another kind replaces the
                // earlier one, as the store is expected to do.
                model[key] = value;
                break;
            }
            case 1: {
                const std::uint32_t bits = in.Word();
                float value = 0.0f;
                // Copying raw bits reaches infinities, subnormals and NaN as well as ordinary
                // numbers.
                std::memcpy(&value, &bits, sizeof value);
                const bool ok = store->SetFloat(key, value);
                Check(ok == !std::isnan(value), "SetFloat refuses NaN only");
                // A refused NaN leaves the key's earlier value in the model, so the store must
                // still hold it too.
                if (ok)
                    model[key] = value;
                break;
            }
            case 2: {
                const std::string value = Text(in, 40);
                Check(store->SetString(key, value), "SetString goes through");
                model[key] = value;
                break;
            }
            case 3:
                // Deleting a key that was never set must also return true.
                Check(store->DeleteKey(key), "DeleteKey goes through");
                model.erase(key);
                Check(!store->HasKey(key), "a deleted key is gone");
                break;
            case 4:
                // Goes through for 16 of 256 byte values, so the store usually has time to fill
                // up.
                if (in.Byte() < 16) {
                    Check(store->DeleteAll(), "DeleteAll goes through");
                    model.clear();
                }
                break;
            default: {
                // A get of another kind answers the default.
                const auto found = model.find(key);
                // False for a missing key as well as for a float or string; in all three cases the
                // read must give the default.
                const bool isInt = found != model.end() && std::holds_alternative<int>(found->second);
                if (!isInt)
                    Check(store->GetInt(key, -77) == -77, "a get of another kind answers the default", key);
                break;
            }
            }
        }
        Compare(*store, model, "reads match the model");
    }
    auto reopened = engine::SettingsStore::OpenFile(file);
    Compare(*reopened, model, "a reopened store holds every returned write");
    return 0;
}

} // namespace fuzz
