#pragma once
// The whole program run headless from a script, as a launch of the app: each
// run gets its own journal folder, all runs share one data folder, so a run
// sees what the ones before it stored.
#include "app/HeadlessRunner.h"
#include "app/Options.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <sqlite3.h>

struct ProgramRunFixture : ::testing::Test {
    std::filesystem::path dir;
    std::string errors;
    // What every run starts from; a test sets what its game needs (log, seed).
    app::Options defaults;

    // `name` tells the temporary folders of the test programs apart.
    explicit ProgramRunFixture(const std::string& name) {
        std::string pattern = "/tmp/minigames-" + name + "-XXXXXX";
        dir = mkdtemp(pattern.data());
    }
    ~ProgramRunFixture() override { std::filesystem::remove_all(dir); }

    std::filesystem::path SettingsFile() const { return dir / "data" / "settings.sqlite3"; }

    // Runs `script` with its journals under dir/name; the error stream is kept in `errors`.
    int Run(const std::string& name, const std::string& script) {
        std::filesystem::path file = dir / (name + ".txt");
        std::ofstream(file) << script;
        app::Options options = defaults;
        options.headless = true;
        options.scriptPath = file.string();
        options.dataDir = (dir / "data").string();
        options.journalDir = (dir / name).string();
        std::ostringstream err;
        app::HeadlessRunner runner(options, err);
        int status = runner.Run();
        errors = err.str();
        return status;
    }

    std::vector<nlohmann::json> Journal(const std::string& run, const std::string& name) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / run / (name + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::vector<std::string> Scenes(const std::string& run) const {
        std::vector<std::string> names;
        for (const auto& line : Journal(run, "scenes"))
            names.push_back(line["scene"]);
        return names;
    }
    int CountWhere(const std::string& run, const std::string& journal,
                   const std::function<bool(const nlohmann::json&)>& match) const {
        int n = 0;
        for (const auto& line : Journal(run, journal))
            n += match(line) ? 1 : 0;
        return n;
    }
    // The lines of a journal whose `field` is `value`; lines without the field do not count.
    int Count(const std::string& run, const std::string& journal, const std::string& field,
              const std::string& value) const {
        return CountWhere(run, journal,
                          [&](const nlohmann::json& line) { return line.contains(field) && line[field] == value; });
    }

    // How often the stand-in ad network showed an ad of `format` ("interstitial", "rewarded").
    int AdsShown(const std::string& run, const std::string& format) const {
        return CountWhere(run, "ads", [&](const nlohmann::json& line) {
            return line["format"] == format && line["action"] == "show";
        });
    }

    // A value in the settings file as text, "absent" where the key is not stored.
    std::string Stored(const std::string& key) const { return StoredValue(key).value_or("absent"); }
    // A value in the settings file as a number, -1 where the key is not stored.
    int StoredInt(const std::string& key) const {
        std::optional<std::string> value = StoredValue(key);
        return value ? std::atoi(value->c_str()) : -1;
    }

private:
    std::optional<std::string> StoredValue(const std::string& key) const {
        sqlite3* db = nullptr;
        sqlite3_open(SettingsFile().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    }
};
