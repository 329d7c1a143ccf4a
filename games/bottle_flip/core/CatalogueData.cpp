/*
 * Turns two JSON assets into typed lists. The loaders fetch the text through ReadAsset, pass it to
 * the matching parser and log the reason when it is refused. Within a parser, the helpers and the
 * JSON library report trouble by throwing, and the catch at its end turns that into nullopt plus
 * an error text. A file is therefore taken whole or not at all: one bad entry discards the good
 * ones too.
 */
#include "games/bottle_flip/core/CatalogueData.h"

#include "engine/core/Log.h"
#include "engine/services/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

namespace bottle_flip {
namespace {

using Json = nlohmann::json;

engine::Color ColorOf(const Json& j) {
    // Must come before the indexing below, because reading past the end of a const JSON array is
    // undefined rather than an exception. Three numbers mean an opaque colour, with alpha 1.
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw std::runtime_error("a colour is not [r, g, b] or [r, g, b, a]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

// Names match exactly, case included. "Unknown" is a valid group of its own, while an unlisted
// name throws and so refuses the whole file.
EBottleGroupType GroupOf(const std::string& name) {
    if (name == "ForCurrency")
        return EBottleGroupType::ForCurrency;
    if (name == "ForAds")
        return EBottleGroupType::ForAds;
    if (name == "Special")
        return EBottleGroupType::Special;
    if (name == "Unknown")
        return EBottleGroupType::Unknown;
    throw std::runtime_error("unknown bottle group " + name);
}

// Nothing (logged) when missing; an empty file is the parser's to refuse.
std::optional<std::string> ReadAsset(const std::string& name) {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load(name);
    if (!asset) {
        engine::LogError(engine::Str("Bottle catalogue: ", name, " is missing"));
        return std::nullopt;
    }
    return asset->text();
}

} // namespace

std::optional<std::vector<BottleEntry>> CatalogueData::ParseBottles(std::string_view text, std::string& error) {
    try {
        std::vector<BottleEntry> entries;
        // Held in a named variable because at() returns a reference into it; before C++23, a
        // temporary here would be destroyed before the loop ran. A missing "bottles" key throws.
        const Json document = Json::parse(text);
        for (const Json& e : document.at("bottles")) {
            // Read wide: a number past an int's range would not convert soundly.
            const Json& number = e.at("type");
            if (!number.is_number_integer())
                throw std::runtime_error("a bottle type is not a whole number");
            const std::int64_t type = number.get<std::int64_t>();
            // Keeps the cast below on a named enumerator: 26 passes, 27 is refused. An unsigned
            // number of 2^63 or more turns negative in the 64-bit read and is refused here as
            // well.
            if (type < 0 || type >= BOTTLE_TYPE_COUNT)
                throw std::runtime_error("bottle type " + std::to_string(type) + " is unknown");
            // Only "instagram" may be absent and then counts as false. The type, group and colour
            // are required.
            entries.push_back({static_cast<EBottleType>(type), GroupOf(e.at("group").get<std::string>()),
                               e.value("instagram", false), ColorOf(e.at("color"))});
        }
        return entries;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::optional<LevelColorData> CatalogueData::ParseLevelColors(std::string_view text, std::string& error) {
    try {
        LevelColorData data;
        const Json document = Json::parse(text);
        for (const Json& e : document.at("configColors"))
            data.configColors.push_back({ColorOf(e.at("wallColor")), ColorOf(e.at("floorColor"))});
        return data;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

std::vector<BottleEntry> CatalogueData::LoadBottles() {
    std::string error;
    const std::optional<std::string> text = ReadAsset("bottle_flip/bottles.json");
    // ReadAsset has already logged the missing file. The caller gets the same empty list for a
    // missing, a refused and a truly empty catalogue.
    if (!text)
        return {};
    auto entries = ParseBottles(*text, error);
    if (!entries) {
        engine::LogError(engine::Str("Bottle catalogue: bottles.json is refused: ", error));
        return {};
    }
    return *entries;
}

LevelColorData CatalogueData::LoadLevelColors() {
    std::string error;
    const std::optional<std::string> text = ReadAsset("bottle_flip/level_colors.json");
    if (!text)
        return {};
    auto data = ParseLevelColors(*text, error);
    if (!data) {
        engine::LogError(engine::Str("Bottle catalogue: level_colors.json is refused: ", error));
        return {};
    }
    return *data;
}

} // namespace bottle_flip
