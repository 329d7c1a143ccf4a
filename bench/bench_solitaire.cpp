// One headless frame of a solitaire play while a card is being dragged: the
// pointer moves every frame, so the drag, the drop-zone search and the draw
// list all run.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"
#include "games/solitaire/shell/SolitaireScene.h"
#include "games/solitaire/shell/SoluteHomeController.h"
#include "games/solitaire/table/Card.h"
#include "games/solitaire/table/Table.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SolitaireFrameWithDrag(benchmark::State& state) {
    engine::Engine engine;
    engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    engine::Random::InitState(3);
    engine::ScriptedInput& input = engine::ScriptedInput::Attach(engine);
    solitaire::SolitaireScene::Register();
    engine.LoadSceneNow(solitaire::SolitaireScene::NAME);
    engine.StepSeconds(1.2f);
    solitaire::SoluteHomeController::instance->OnButtonClassisClick();
    engine.StepSeconds(4.0f);
    solitaire::Table* table = solitaire::Table::GetInstance();
    // The face-up card of column 6, pressed and held.
    int value = table->compute.board.collums[6].back();
    engine::Vector3 p = table->Cards[value]->transform()->position();
    engine::Vector2 pixel(p.x * 100 + 270, p.y * 100 + 480);
    input.MouseDown(pixel);
    engine.Step(1.0f / 60.0f);
    float dx = 0;
    for (auto _ : state) {
        dx = dx > 200 ? 0 : dx + 3;
        input.MouseMove(engine::Vector2(pixel.x - dx, pixel.y - dx));
        engine.Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(table->isDrag);
    if (!table->isDrag)
        state.SkipWithError("no drag under way");
}
BENCHMARK(BM_SolitaireFrameWithDrag)->Unit(benchmark::kMicrosecond);

} // namespace
