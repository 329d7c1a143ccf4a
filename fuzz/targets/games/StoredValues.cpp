/*
 * Plants hostile values in a fresh in-memory store, builds the hub and then one game over them,
 * and plays for a few seconds. The single input is used up in order: first the typed values, then
 * the game's own planting step, and what is left places the presses. Settings shared by the
 * process, such as the store and the network override, are set before the engine is made.
 */
#include "fuzz/targets/games/StoredValues.h"

#include "fuzz/targets/FuzzTargets.h"

#include "hub/HubRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/net/Reachability.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"

#include <cstring>
#include <limits>

namespace fuzz {
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
// A huge string is up to 64 blocks of this: past every bound the readers set.
constexpr std::size_t HUGE_BLOCK = 64u * 1024u;

void Plant(InputReader& in, const std::vector<std::string>& keys) {
    static const int EDGES[] = {std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::min() + 1,
                                -1000000,
                                -3,
                                -1,
                                0,
                                1,
                                2,
                                3,
                                20,
                                299,
                                300,
                                1000000,
                                std::numeric_limits<int>::max() - 1,
                                std::numeric_limits<int>::max()};
    static const float FLOATS[] = {std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(),
                                   -1.0f,
                                   0.0f,
                                   0.5f,
                                   1e30f,
                                   -1e30f};
    const int count = in.Byte() % 16;
    for (int i = 0; i < count && !in.Empty(); ++i) {
        // Keys are drawn with repeats, so a later value can replace or remove an earlier one. The
        // list must not be empty, or the remainder would divide by zero; the hub's keys, added by
        // PlantAndPlay, see to that.
        const std::string& key = keys[in.Byte() % keys.size()];
        switch (in.Byte() % 7) {
        case 0:
            engine::PlayerPrefs::SetInt(key, static_cast<int>(in.Word()));
            break;
        case 1:
            engine::PlayerPrefs::SetInt(key, EDGES[in.Byte() % std::size(EDGES)]);
            break;
        case 2: {
            const std::uint32_t bits = in.Word();
            float value = 0.0f;
            // Copying the bits reaches every float, including denormals and NaNs with any payload.
            std::memcpy(&value, &bits, sizeof value);
            engine::PlayerPrefs::SetFloat(key, value);
            break;
        }
        case 3:
            engine::PlayerPrefs::SetFloat(key, FLOATS[in.Byte() % std::size(FLOATS)]);
            break;
        case 4:
            engine::PlayerPrefs::SetString(key, in.Bytes(in.Byte()));
            break;
        case 5: {
            // 1 to 64 blocks of 64 KiB, so 64 KiB to 4 MiB of one character.
            const std::size_t blocks = in.Byte() % 64 + 1;
            const char fill = static_cast<char>(in.Byte());
            engine::PlayerPrefs::SetString(key, std::string(blocks * HUGE_BLOCK, fill));
            break;
        }
        default:
            engine::PlayerPrefs::DeleteKey(key);
        }
    }
}

// Through the click event, as a tap on it would: only an active, interactable one.
void PressButton(const std::string& name) {
    // A name that is not found, or an object without a Button, is passed over, because which
    // panels are open depends on the play so far.
    engine::GameObject* object = engine::GameObject::Find(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && button->IsInteractable())
        button->onClick.Invoke();
}

} // namespace

const std::vector<std::string>& HubStoredKeys() {
    static const std::vector<std::string> keys = {"FIRSTTIMETOPLAYZZZ", "AdsManager_FirstInterstitial8",
                                                  "AdsManager_FirstInterstitial"};
    return keys;
}

int PlantAndPlay(const std::uint8_t* data, std::size_t size, const StoredValueGame& game) {
    QuietLog();
    // The network is reported as absent so that a run does not depend on the machine's connection.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    InputReader in(data, size);
    std::vector<std::string> keys = game.keys;
    keys.insert(keys.end(), HubStoredKeys().begin(), HubStoredKeys().end());
    Plant(in, keys);
    if (game.plant)
        game.plant(in);
    {
        // The block ends the engine's life before the network override is lifted below.
        engine::Engine engine;
        engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
        input.SetScreenSize(WIDTH, HEIGHT);
        engine.RegisterScene("StoredValuesHub", [] { hub::BuildHubRoot(); });
        game.registerScenes();
        engine.LoadSceneNow("StoredValuesHub");
        // The hub gets a frame before the game's scene is loaded, so that the services it keeps
        // are in place when the game looks for them.
        engine.StepFrames(1);
        engine.LoadSceneNow(game.scene);
        engine.StepSeconds(1.5f);
        // Up to eight presses, each a short drag, where the input puts them.
        for (int press = 0; press < 8 && !in.Empty(); ++press) {
            // About one press in four goes to a named button. A game without buttons does not
            // spend a byte on this choice.
            if (!game.buttons.empty() && in.Byte() % 4 == 0) {
                PressButton(game.buttons[in.Byte() % game.buttons.size()]);
                engine.StepSeconds(0.5f);
                continue;
            }
            // The braces fix the order in which the bytes are read, x before y. A byte of 100
            // gives x 200; for y, 250 gives 1000, which wraps to 40.
            const engine::Vector2 from{static_cast<float>(in.Byte() % WIDTH * 2 % WIDTH),
                                       static_cast<float>(in.Byte() * 4 % HEIGHT)};
            // The drag ends between 32 less and 31 more than its start on each axis, so it may
            // leave the screen.
            const engine::Vector2 to{from.x + static_cast<float>(in.Byte() % 64) - 32.0f,
                                     from.y + static_cast<float>(in.Byte() % 64) - 32.0f};
            input.MouseMove(from);
            input.MouseDown(from);
            engine.StepFrames(2);
            input.MouseMove(to);
            engine.StepFrames(2);
            // With a longest hold of 4 seconds, a byte of 15 holds for 4 seconds and 0 adds
            // nothing.
            if (game.longestHold > 0.0f)
                engine.StepSeconds(game.longestHold * static_cast<float>(in.Byte() % 16) / 15.0f);
            input.MouseUp(to);
            engine.StepSeconds(0.5f);
        }
        engine.StepSeconds(1.0f);
    }
    // Cleared so that a harness run later in this process does not inherit it.
    engine::Reachability::SetOverride(std::nullopt);
    return 0;
}

} // namespace fuzz
