#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A level-select screen: a grid of `count` buttons, each an image with a
// text label, under a scaled canvas.
void BuildGrid(int count) {
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* grid = GameObject::CreateWith<RectTransform>("Grid", canvasObject->transform());
    auto* rect = static_cast<RectTransform*>(grid->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({24, 24});
    layout->SetSpacing({2, 2});
    for (int i = 0; i < count; ++i) {
        GameObject* cell = GameObject::CreateWith<RectTransform>("Level", grid->transform());
        cell->AddComponent<Image>();
        cell->AddComponent<Button>();
        GameObject* label = GameObject::CreateWith<RectTransform>("Number", cell->transform());
        auto* text = label->AddComponent<Text>();
        text->SetText(std::to_string(i + 1));
        text->SetRaycastTarget(false);
    }
}

// Layout of every canvas plus appending them to a draw list: the UI's share
// of one rendered frame.
void BM_UiLayoutAndDraw(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.RegisterScene("s", [count] { BuildGrid(count); });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        RenderSystem::Get().BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiLayoutAndDraw)->Arg(100)->Arg(500);

// Baseline of the layout and draw: a plain walk over a vector of the same
// cells, placing each in the grid and appending its quad and its label to a
// draw list by hand.
void BM_UiLayoutAndDrawBaseline_VectorWalk(benchmark::State& state) {
    struct Cell {
        Rect rect;
        Color color = Color::white();
        std::string label;
    };
    const int count = static_cast<int>(state.range(0));
    std::vector<Cell> cells(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        cells[static_cast<std::size_t>(i)].label = std::to_string(i + 1);
    DrawList list;
    const std::string source = "Level";
    for (auto _ : state) {
        list.Clear();
        const int view = list.AddView("Canvas", ViewKind::Canvas, Rect(0, 0, 540, 960));
        const int columns = 540 / 26;
        for (int i = 0; i < count; ++i) {
            Cell& cell = cells[static_cast<std::size_t>(i)];
            cell.rect = Rect(static_cast<float>(i % columns) * 26.0f, static_cast<float>(i / columns) * 26.0f, 24, 24);
            const Vector2 corners[4] = {{cell.rect.x, cell.rect.y},
                                        {cell.rect.xMax(), cell.rect.y},
                                        {cell.rect.xMax(), cell.rect.yMax()},
                                        {cell.rect.x, cell.rect.yMax()}};
            list.BeginTriangles(view, source, cell.color);
            list.AddQuad(corners, Color32(cell.color));
            list.EndTriangles();
            list.AddText(view, source, cell.label, 14.0f, Color::black(), cell.rect, TextAnchor::UpperLeft);
        }
        benchmark::DoNotOptimize(list.commands.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiLayoutAndDrawBaseline_VectorWalk)->Arg(100)->Arg(500);

// A score that changes every frame in a row of labels beside the grid: the
// layout pass of one frame.
void BM_UiLayoutOneLabelChanges(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    Text* score = nullptr;
    engine.RegisterScene("s", [count, &score] {
        BuildGrid(count);
        GameObject* canvas = GameObject::Find("Canvas");
        GameObject* row = GameObject::CreateWith<RectTransform>("Hud", canvas->transform());
        row->AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* label = GameObject::CreateWith<RectTransform>("Label", row->transform());
            score = label->AddComponent<Text>();
            score->SetText(
                std::string(1, '0')); // GCC 12 warns wrongly (-Wrestrict) on assigning a one-letter literal here
        }
    });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        score->SetText(std::to_string(++frame % 2 ? 100 : 2000));
        CanvasSystem::Get().UpdateLayout();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiLayoutOneLabelChanges)->Arg(100)->Arg(500);

// The pointer query colliders ask before taking a press.
void BM_UiRaycast(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.RegisterScene("s", [count] { BuildGrid(count); });
    engine.LoadSceneNow("s");
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::IsPointerOverUI({100, 900}));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiRaycast)->Arg(100)->Arg(500);

// Baseline of the raycast: a plain walk over the cells' screen rects, front first.
void BM_UiRaycastBaseline_VectorWalk(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Rect> rects;
    const int columns = 540 / 26;
    for (int i = 0; i < count; ++i)
        rects.emplace_back(static_cast<float>(i % columns) * 26.0f,
                           960.0f - static_cast<float>(i / columns + 1) * 26.0f, 24.0f, 24.0f);
    const Vector2 point{100, 900};
    for (auto _ : state) {
        bool over = false;
        for (auto it = rects.rbegin(); it != rects.rend() && !over; ++it)
            over = it->Contains(point);
        benchmark::DoNotOptimize(over);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiRaycastBaseline_VectorWalk)->Arg(100)->Arg(500);

} // namespace
