/*
 * Looks a name up under the assets root, checks where the located file really lies, then loads the
 * name whether or not it was located.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "engine/services/Resources.h"

#include <filesystem>
#include <string>

namespace fuzz {

// A name never reaches a file outside the assets folder.
int FuzzResources(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    namespace fs = std::filesystem;
    // Sets the root once, before the first lookup. Both paths are made canonical, so links and
    // dots are resolved before they are compared.
    static const fs::path root = [] {
        engine::Resources::SetRoot(MINIGAMES_ASSETS_DIR);
        return fs::weakly_canonical(engine::Resources::Root());
    }();
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (const auto located = engine::Resources::Locate(name)) {
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(*located, ec);
        const std::string inside = real.string();
        // The added slash keeps a sibling folder such as "assets2" from passing as "assets".
        Check(!ec && inside.rfind(root.string() + "/", 0) == 0, "a located file is inside the assets folder", inside);
    }
    (void)engine::Resources::Load(name);
    return 0;
}

} // namespace fuzz
