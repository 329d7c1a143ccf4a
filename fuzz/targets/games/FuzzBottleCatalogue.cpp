/*
 * Feeds the input text to the two bottle catalogue parsers, for bottles and for level colours, and
 * checks each by comparison. The text is parsed directly first, then written to a scratch asset
 * file and loaded through the game's own loader, and both results must agree, log lines included.
 * An accepted result is then turned back into JSON and parsed once more, which must give equal
 * values. A refusal ends the run early, after its reason and its single log line are checked.
 */
#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/ScratchAssets.h"

#include "games/bottle_flip/core/CatalogueData.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace fuzz {
namespace {

using bottle_flip::BottleEntry;
using bottle_flip::CatalogueData;
using bottle_flip::EBottleGroupType;
using bottle_flip::LevelColor;
using bottle_flip::LevelColorData;
using Json = nlohmann::json;

// Gives the group's spelling in the JSON written back. Unknown leaves the switch and shares the
// final return with values outside the enum.
const char* GroupName(EBottleGroupType group) {
    switch (group) {
    case EBottleGroupType::ForCurrency:
        return "ForCurrency";
    case EBottleGroupType::ForAds:
        return "ForAds";
    case EBottleGroupType::Special:
        return "Special";
    case EBottleGroupType::Unknown:
        break;
    }
    return "Unknown";
}

// True only when all four components are finite; one infinite component is enough to skip the
// write-back check.
bool Finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

Json ColorJson(const engine::Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

// Compares exactly, with no tolerance. That holds across the write-back because a float widens to
// a JSON double without loss and is printed with enough digits to restore it.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The four-iterator form of std::equal also compares lengths, so a list that is merely a prefix of
// the other is not equal.
bool SameBottles(const std::vector<BottleEntry>& a, const std::vector<BottleEntry>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const BottleEntry& x, const BottleEntry& y) {
        return x.type == y.type && x.group == y.group && x.instagram == y.instagram && SameColor(x.color, y.color);
    });
}

// Order counts as well as content: the same colour pairs in another order are different.
bool SameLevelColors(const LevelColorData& a, const LevelColorData& b) {
    return std::equal(a.configColors.begin(), a.configColors.end(), b.configColors.begin(), b.configColors.end(),
                      [](const LevelColor& x, const LevelColor& y) {
                          return SameColor(x.wallColor, y.wallColor) && SameColor(x.floorColor, y.floorColor);
                      });
}

// Loads `file` of the bottle folder holding `text`; the log lines it wrote.
template <class Load>
std::vector<std::string> LoadFrom(const char* harness, const std::string& file, std::string_view text, Load load) {
    // `assets` stays in scope while `load` runs, since the loader takes no path and has to find
    // the written file by itself. The capture starts after the write, so the lines returned are
    // those logged during the load.
    ScratchAssets assets(harness);
    assets.Write("bottle_flip/" + file, text);
    engine::LogCapture log;
    load();
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines())
        lines.push_back(line.text);
    return lines;
}

// Expects the exact line, so the loader has to report the same reason as the direct parse did.
void CheckRefusalLogged(const std::vector<std::string>& lines, const std::string& expected) {
    Check(lines.size() == 1 && lines[0] == expected, "a refused file is logged once, with the reason",
          lines.empty() ? "no line" : lines[0]);
}

} // namespace

// The bottle catalogue is read or refused with a reason (and its log line
// when loaded); every bottle read is of a known type and group, and the
// catalogue written back reads the same.
int FuzzBottleCatalogue(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    engine::LogSettings::SetEnabled(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    // This direct parse is the reference for the load below; `error` is used again in the expected
    // log line.
    const std::optional<std::vector<BottleEntry>> entries = CatalogueData::ParseBottles(text, error);
    std::vector<BottleEntry> loaded;
    const std::vector<std::string> lines =
        LoadFrom("bottle_catalogue", "bottles.json", text, [&] { loaded = CatalogueData::LoadBottles(); });
    if (!entries) {
        Check(!error.empty(), "a refusal says why");
        Check(loaded.empty(), "a refused catalogue loads no bottles");
        CheckRefusalLogged(lines, "Bottle catalogue: bottles.json is refused: " + error);
        return 0;
    }
    Check(lines.empty() && SameBottles(loaded, *entries), "a catalogue loads as it reads, quietly");
    Json written = {{"bottles", Json::array()}};
    bool finite = true;
    for (const BottleEntry& e : *entries) {
        Check(static_cast<int>(e.type) >= 0 && static_cast<int>(e.type) < bottle_flip::BOTTLE_TYPE_COUNT,
              "a bottle read is of a known type");
        // The bounds are checked on the number because a cast can put any value in the enum; 0 to
        // 3 are the accepted groups.
        Check(static_cast<int>(e.group) >= 0 && static_cast<int>(e.group) <= 3, "a bottle read is of a known group");
        // Collects over all entries instead of returning here, so the type and group checks still
        // reach the bottles after an infinite colour.
        finite &= Finite(e.color);
        // Type goes out as a number but group as its name, and the colour as an array of four in
        // r, g, b, a order.
        written["bottles"].push_back({{"type", static_cast<int>(e.type)},
                                      {"group", GroupName(e.group)},
                                      {"instagram", e.instagram},
                                      {"color", ColorJson(e.color)}});
    }
    // JSON has no infinities: a component past a float's range is not written back.
    if (!finite)
        return 0;
    std::string again;
    // `again` takes the reason if the written text is refused, and is passed to the check as its
    // detail.
    const std::optional<std::vector<BottleEntry>> reread = CatalogueData::ParseBottles(written.dump(), again);
    Check(reread && SameBottles(*reread, *entries), "a catalogue written back reads the same", again);
    return 0;
}

// The level colours are read or refused with a reason (and its log line when
// loaded); written back they read the same, and every level, negative and
// past the end included, takes one of them.
int FuzzBottleLevelColors(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    engine::LogSettings::SetEnabled(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<LevelColorData> colors = CatalogueData::ParseLevelColors(text, error);
    LevelColorData loaded;
    const std::vector<std::string> lines =
        LoadFrom("bottle_level_colors", "level_colors.json", text, [&] { loaded = CatalogueData::LoadLevelColors(); });
    if (!colors) {
        Check(!error.empty(), "a refusal says why");
        Check(loaded.configColors.empty(), "refused colours load none");
        CheckRefusalLogged(lines, "Bottle catalogue: level_colors.json is refused: " + error);
        return 0;
    }
    Check(lines.empty() && SameLevelColors(loaded, *colors), "colours load as they read, quietly");
    // Levels on both sides of zero and at the ends of int. INT_MIN is there because it has no
    // positive counterpart in int, so negating it overflows.
    for (const int level : {INT_MIN, INT_MIN + 1, -7, -1, 0, 1, 7, 299, INT_MAX}) {
        const LevelColor picked = colors->ForLevel(level);
        // Starts true for an empty list, where no colour can match. Otherwise wall and floor must
        // come from the same entry: the wall of the first with the floor of the second does not
        // count.
        bool listed = colors->configColors.empty();
        for (const LevelColor& c : colors->configColors)
            listed |= SameColor(c.wallColor, picked.wallColor) && SameColor(c.floorColor, picked.floorColor);
        Check(listed, "every level takes one of the colours", engine::Str("level ", level));
    }
    Json written = {{"configColors", Json::array()}};
    bool finite = true;
    for (const LevelColor& c : colors->configColors) {
        finite &= Finite(c.wallColor) && Finite(c.floorColor);
        written["configColors"].push_back(
            {{"wallColor", ColorJson(c.wallColor)}, {"floorColor", ColorJson(c.floorColor)}});
    }
    // As with the bottles, an infinite component would be dumped as null and could not read back
    // equal.
    if (!finite)
        return 0;
    std::string again;
    const std::optional<LevelColorData> reread = CatalogueData::ParseLevelColors(written.dump(), again);
    Check(reread && SameLevelColors(*reread, *colors), "colours written back read the same", again);
    return 0;
}

} // namespace fuzz
