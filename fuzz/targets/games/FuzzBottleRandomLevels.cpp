#include "fuzz/targets/games/GameHarnesses.h"
#include "fuzz/targets/games/ScratchAssets.h"

#include "games/bottle_flip/core/RandomLevelsData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace fuzz {
namespace {

using bottle_flip::RandomLevel;
using bottle_flip::RandomLevelsData;

const std::string BAD_LINE = "RandomLevels: line ";

std::vector<std::string_view> LinesOf(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

bool SameLevels(const std::vector<RandomLevel>& a, const std::vector<RandomLevel>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const RandomLevel& x, const RandomLevel& y) { return x.roomsIndexes == y.roomsIndexes; });
}

struct Parsed {
    std::vector<RandomLevel> levels;
    std::vector<std::string> errors;
};

Parsed ParseLogged(std::string_view text, int poolSize) {
    engine::LogCapture log;
    Parsed parsed{RandomLevelsData::Parse(text, poolSize), {}};
    // The JSON reader may warn of a member first; the list's own lines count.
    for (const engine::LogLine& line : log.Lines())
        if (line.text.starts_with("RandomLevels: "))
            parsed.errors.push_back(line.text);
    return parsed;
}

// One level a line (a blank last line may end the list), each a list of
// rooms of the pool or none with its one log line naming the line.
void CheckLevels(const Parsed& parsed, const std::vector<std::string_view>& lines, int poolSize) {
    const std::vector<RandomLevel>& levels = parsed.levels;
    Check(levels.size() == lines.size() || (levels.size() + 1 == lines.size() && lines.back().empty()),
          "one level a line", engine::Str(levels.size(), " levels of ", lines.size(), " lines"));
    std::size_t bad = 0;
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const std::vector<int>& rooms = levels[n].roomsIndexes;
        if (rooms.empty()) {
            Check(bad < parsed.errors.size() &&
                      parsed.errors[bad].starts_with(engine::Str(BAD_LINE, n, " is not a level of valid room indexes")),
                  "a bad line is logged with its number", engine::Str("line ", n));
            ++bad;
        } else if (poolSize >= 0) {
            for (int room : rooms)
                Check(room >= 0 && room < poolSize, "a level names rooms of the pool only",
                      engine::Str("room ", room, " of ", poolSize));
        }
    }
    Check(bad == parsed.errors.size(), "only bad lines are logged");
}

} // namespace

// The "RandomLevels" lines, read without a pool size and with pool sizes
// around the largest room named: every line gives its level or none with its
// log line, a pool refuses exactly the levels naming rooms past it, and the
// levels written back read the same. The resource reads as the text does.
int FuzzBottleRandomLevels(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    engine::LogSettings::SetEnabled(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = LinesOf(text);

    const Parsed open = ParseLogged(text, -1);
    CheckLevels(open, lines, -1);
    int largest = -1;
    for (std::size_t n = 0; n < open.levels.size(); ++n) {
        for (int room : open.levels[n].roomsIndexes)
            largest = std::max(largest, room);
        // Alone, a line would lose one more mark of a line end or of the text's start.
        if (lines[n].starts_with("\xEF\xBB\xBF") || lines[n].ends_with('\r'))
            continue;
        const Parsed alone = ParseLogged(lines[n], -1);
        Check(alone.levels.size() == (lines[n].empty() ? 0u : 1u) &&
                  (alone.levels.empty() || alone.levels[0].roomsIndexes == open.levels[n].roomsIndexes),
              "a line reads alone as it reads in the list", engine::Str("line ", n));
    }

    const int past = largest < std::numeric_limits<int>::max() ? largest + 1 : largest;
    for (const int poolSize : {0, largest, past}) {
        if (poolSize < 0)
            continue;
        const Parsed pooled = ParseLogged(text, poolSize);
        CheckLevels(pooled, lines, poolSize);
        Check(pooled.levels.size() == open.levels.size(), "a pool size keeps the number of levels");
        for (std::size_t n = 0; n < open.levels.size(); ++n) {
            const std::vector<int>& rooms = open.levels[n].roomsIndexes;
            const bool fits =
                std::all_of(rooms.begin(), rooms.end(), [&](int room) { return room >= 0 && room < poolSize; });
            Check(pooled.levels[n].roomsIndexes == (fits ? rooms : std::vector<int>{}),
                  "a pool refuses the levels naming rooms past it, and only those", engine::Str("line ", n));
        }
    }

    std::string written;
    for (const RandomLevel& level : open.levels)
        written += RandomLevelsData::ToLine(level) + "\n";
    const Parsed again = ParseLogged(written, -1);
    Check(SameLevels(again.levels, open.levels) && again.errors.size() == open.errors.size(),
          "levels written back read the same", written);

    ScratchAssets assets("bottle_random_levels");
    assets.Write(std::string("bottle_flip/") + RandomLevelsData::dataName + RandomLevelsData::dataExtension, text);
    const int poolSize = largest;
    Check(SameLevels(RandomLevelsData::Load(poolSize), RandomLevelsData::Parse(text, poolSize)),
          "the resource reads as its text");
    return 0;
}

} // namespace fuzz
