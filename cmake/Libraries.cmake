# The libraries, bottom up. Each folder is one static library.
minigames_library(engine_core engine/core nlohmann_json::nlohmann_json Threads::Threads)
minigames_library(engine_store engine/store engine_core SQLite::SQLite3)
