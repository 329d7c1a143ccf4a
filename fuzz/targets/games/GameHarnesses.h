#pragma once
// The harnesses of the games' parsers. They live in a library of their own
// (fuzz_game_targets) that links the game libraries, so the engine and hub
// harnesses stay free of them; the fuzz program and the regression test take
// both lists.
#include "fuzz/targets/FuzzTargets.h"

namespace fuzz {

const std::vector<NamedHarness>& GameHarnesses();

int FuzzMazeLevelMap(const std::uint8_t* data, std::size_t size);
int FuzzSolitaireSavedGame(const std::uint8_t* data, std::size_t size);
int FuzzSolitaireProgress(const std::uint8_t* data, std::size_t size);
int FuzzMazeStoredValues(const std::uint8_t* data, std::size_t size);
int FuzzSolitaireStoredValues(const std::uint8_t* data, std::size_t size);
int FuzzSnakeStoredValues(const std::uint8_t* data, std::size_t size);
int FuzzBottleSaveRecord(const std::uint8_t* data, std::size_t size);
int FuzzBottleRandomLevels(const std::uint8_t* data, std::size_t size);
int FuzzBottleCatalogue(const std::uint8_t* data, std::size_t size);
int FuzzBottleLevelColors(const std::uint8_t* data, std::size_t size);
int FuzzBottleRooms(const std::uint8_t* data, std::size_t size);
int FuzzBottleStoredValues(const std::uint8_t* data, std::size_t size);
int FuzzTaxiStoredValues(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
