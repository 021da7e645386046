// Cost of the tween step inside one frame: many looping pulses on rectangles, and the
// create-run-finish cycle of the short sequences screens build on every switch.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

static void BM_StepLoopingScaleTweens(benchmark::State& state) {
  Log::SetEcho(false);
  Time::Reset();
  Scene scene;
  TweenManager manager(scene);
  // Google Benchmark may enter this function several times while it settles the iteration count,
  // so the tweens are built anew on each entry, outside the timed loop. Endless loops keep them
  // from finishing, which holds the work per step steady.
  for (int i = 0; i < state.range(0); ++i) {
    RectTransform& r = scene.CreateObject("icon" + std::to_string(i))->transform();
    Tweens::Scale(r, 1.1f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) manager.Step(1.0f / 60, 1.0f / 60);
  // Counts one item per tween per step, which makes the rates for 20 and 200 tweens comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepLoopingScaleTweens)->Arg(20)->Arg(200);

static void BM_CrossFadeSequenceLifetime(benchmark::State& state) {
  Log::SetEcho(false);
  Time::Reset();
  Scene scene;
  TweenManager manager(scene);
  // Declared outside the loop because the callbacks refer to bg and switches by reference and must
  // not outlive them.
  Color bg{0, 0, 0, 0};
  int switches = 0;
  for (auto _ : state) {
    auto get = [&] { return bg; };
    auto set = [&](Color c) { bg = c; };
    Tweens::NewSequence(scene.root())
        .Append(Tweens::Fade(scene.root(), get, set, 1, 0))
        .AppendCallback([&] { ++switches; })
        .Append(Tweens::Fade(scene.root(), get, set, 0, 0))
        .AppendCallback([&] { ++switches; });
    manager.Step(1.0f / 60, 1.0f / 60);
  }
  benchmark::DoNotOptimize(switches);
}
BENCHMARK(BM_CrossFadeSequenceLifetime);

BENCHMARK_MAIN();
