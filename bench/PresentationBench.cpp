// Cost of a software-rendered frame full of sprites and labels, and of updating many tweens.
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/TweenEngine.h"
#include "platform/Tweens.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void buildCity(eng::Scene& s, int sprites, int labels) {
    eng::GameObject* cam = s.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<eng::Camera>()->setOrthographicSize(10.0f);
    const eng::Sprite* house = eng::ResourceImages::registerSprite(
        "bench/house", eng::Sprite("bench/house", eng::Texture::solid(64, 64, 0xc08040ff), {0.5f, 0.0f}, 100.0f));
    for (int i = 0; i < sprites; ++i) {
        eng::GameObject* g = s.createObject("house");
        // Rows of 100, 0.1 apart across and 0.35 apart upwards: i = 250 stands at x 0, y -8.3.
        // With 5000 sprites the 50 rows reach from y -9 to 8.15.
        g->transform().setPosition({static_cast<float>(i % 100) * 0.1f - 5.0f, static_cast<float>(i / 100) * 0.35f - 9.0f, 0});
        auto* r = g->addComponent<eng::SpriteRenderer>(house);
        // The order drops by one per row, so a higher row gets a lower value than the one beneath
        // it: i = 250 is in row 2 and gets -2.
        r->setSortingOrder(-(i / 100));
    }
    eng::Canvas* hud = s.createObject("HUD")->addComponent<eng::Canvas>();
    for (int i = 0; i < labels; ++i) {
        eng::GameObject* g = s.createObject("label", hud->gameObject());
        eng::RectTransform* rt = eng::RectTransform::of(g);
        rt->setSizeDelta({200, 40});
        // Five columns 200 apart match the label width, and rows 45 apart leave a gap of 5 between
        // labels 40 high: i = 7 sits at 0, -855.
        rt->setAnchoredPosition({static_cast<float>(i % 5) * 200.0f - 400.0f, static_cast<float>(i / 5) * 45.0f - 900.0f});
        std::string label = "+";
        label += std::to_string(1250 + i);
        label += " <color=green>coin</color>";
        g->addComponent<eng::Text>(label)->setFontSize(30);
    }
}

void BM_SoftwareFrame5000Sprites200Labels(benchmark::State& state) {
    eng::TestHost host;
    eng::Presentation& p = eng::Presentation::install(host.engine(), {true, 540, 960, "bench"});
    host.load([](eng::Scene& s) { buildCity(s, 5000, 200); });
    host.frame();
    for (auto _ : state) {
        // No frame runs between draws, so the loop times drawing alone, on an unchanged scene.
        eng::Renderer& r = p.renderOffscreen();
        benchmark::DoNotOptimize(&r);
    }
}
BENCHMARK(BM_SoftwareFrame5000Sprites200Labels)->Unit(benchmark::kMillisecond);

void BM_Update5000Tweens(benchmark::State& state) {
    eng::TweenEngine engine;
    std::vector<float> values(5000);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The tween writes through this pointer, so the vector must keep its size while the engine
        // runs.
        float* v = &values[i];
        // Durations go from 1 to 7 seconds, and the endless back-and-forth loops keep all 5000
        // tweens running however many iterations are timed.
        eng::Tweens::value(0.0f, 1.0f, 1.0f + static_cast<float>(i % 7), [v](float x) { *v = x; }, v)
            ->setLoops(-1, eng::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine.newFrame();
        engine.update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(values.data());
    // Counts each tween's step as one item, so the report gives tween updates per second.
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Update5000Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
