/*
 * Gives the grid and ball tests a running engine with an in-memory preference store and an empty
 * scene to put objects in. A test turns text rows into tile data, builds the grid from that data
 * and only then asks for the ball, which needs a grid to stand on. The grid and the controller are
 * kept as members, and the later helpers read the grid from there, so looking up a tile or
 * counting paint needs a built grid.
 */
#pragma once
// A field built straight from rows of '1' (floor) and '0' (wall), top row
// first, with a ball on it when asked: no world, no catalogue.
#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/field/GridHelper.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/field/TilePainter.h"

#include "helpers/SwipeRecognizer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct FieldFixture : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    engine::Ref<maze_paint::ObrintGrid> grid;
    engine::Ref<maze_paint::CrelunePlayerController> controller;

    FieldFixture() {
        engine::LogSettings::SetForced(true);
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine.RegisterScene("Field", [] {});
        engine.LoadSceneNow("Field");
    }

    // Needs at least one row, and rows of equal length, because the first one sets the width for
    // all.
    static maze_paint::TileDataArray Rows(const std::vector<std::string>& rows) {
        auto a = maze_paint::TileDataArray::Walls(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        // Text runs top down while y grows upwards, so row k lands on y = Height - 1 - k. Of three
        // rows, the first fills y = 2 and the last y = 0.
        for (int k = 0; k < a.Height(); ++k)
            for (int x = 0; x < a.Width(); ++x)
                a.At(x, a.Height() - 1 - k).IsFree = rows[k][x] == '1';
        return a;
    }

    maze_paint::ObrintGrid& Build(const maze_paint::TileDataArray& tiles,
                                  maze_paint::EFieldRotation rotation = maze_paint::EFieldRotation::_360) {
        engine::GameObject* object = engine::GameObject::Create("Grid");
        grid = object->AddComponent<maze_paint::ObrintGrid>();
        object->AddComponent<maze_paint::GridHelper>()->grid = grid;
        grid->root = engine::GameObject::Create("Root", object->transform())->transform();
        grid->Create(tiles, rotation);
        return *grid;
    }

    // A ball that places itself on the start tile at its first frame.
    maze_paint::CrelunePlayerController& Ball() {
        engine::GameObject* object = engine::GameObject::Create("Player");
        auto* player = object->AddComponent<maze_paint::Player>();
        object->AddComponent<helpers::SwipeRecognizer>();
        controller = object->AddComponent<maze_paint::CrelunePlayerController>();
        controller->player = player;
        object->AddComponent<maze_paint::TilePainter>()->playerController = controller;
        player->SetReady();
        // Placement happens in this frame, so Current returns the start tile as soon as Ball is
        // done.
        engine.StepFrames(1);
        return *controller;
    }

    maze_paint::Tile& At(int x, int y) { return *grid->TileAt(x, y); }
    maze_paint::Tile* Current() { return maze_paint::Player::GetInstance()->CurrentTile(); }

    int Painted() {
        int n = 0;
        for (const auto& tile : grid->allTiles)
            n += tile->IsPainted ? 1 : 0;
        return n;
    }
};
