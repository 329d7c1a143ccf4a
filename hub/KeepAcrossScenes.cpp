/*
 * Remembers the first instance to awake in `kept` and makes its object survive scene loads; a
 * different instance arriving later is destroyed immediately.
 */
#include "hub/KeepAcrossScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hub {
namespace {
engine::Ref<KeepAcrossScenes> kept;
}

bool KeepAcrossScenes::Exists() {
    return static_cast<bool>(kept);
}

void KeepAcrossScenes::Awake() {
    if (kept && kept.get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    kept = this;
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace hub
