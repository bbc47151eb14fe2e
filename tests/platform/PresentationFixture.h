// Shared set-up of presentation tests: a headless host with a small screen and a camera.
#pragma once

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Texture.h"
#include "platform/headless/TestHost.h"

#include <functional>
#include <string>

namespace presentation_test {

// 200 x 100 pixels, camera at the origin with size 5: 10 pixels per world unit, the world
// origin at pixel (100, 50).
struct Stage {
    eng::TestHost host;
    eng::Presentation* presentation = nullptr;
    eng::Camera* camera = nullptr;

    explicit Stage(int width = 200, int height = 100) {
        presentation = &eng::Presentation::install(host.engine(), {true, width, height, "test"});
    }
    // Builds the scene: a main camera, then whatever the test adds.
    void load(const std::function<void(eng::Scene&)>& build) {
        host.load([this, build](eng::Scene& s) {
            eng::GameObject* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0.0f, 0.0f, -10.0f});
            camera = cam->addComponent<eng::Camera>();
            camera->setBackgroundColor(eng::Color{0, 0, 0, 1});
            build(s);
        });
        host.frame();
    }
    std::uint32_t pixel(int x, int y) { return presentation->renderOffscreen().readPixel(x, y); }
};

// A flat square sprite of one colour, `pixels` wide at 100 pixels per unit.
inline const eng::Sprite* solidSprite(const std::string& name, std::uint32_t rgba, int pixels = 100) {
    return eng::ResourceImages::registerSprite("test/" + name, eng::Sprite("test/" + name, eng::Texture::solid(pixels, pixels, rgba)));
}

constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0x00ff00ff;
constexpr std::uint32_t kBlue = 0x0000ffff;
constexpr std::uint32_t kBlack = 0x000000ff;

} // namespace presentation_test
