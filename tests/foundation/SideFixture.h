// A small headless scene for the side features: the bus, a camera and a HUD root, with every
// template the side features open registered; dialogs are found by name under "HUD".
#pragma once

#include "foundation/DialogTemplates.h"
#include "foundation/EventManager.h"
#include "foundation/HudBuilder.h"
#include "foundation/SettingLoad.h"
#include "foundation/SideFeatures.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace side_test {

struct SideStage {
    eng::TestHost host;

    SideStage()
    {
        eng::Log::setStderr(false);
        // The dialogs' texts, in English.
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        HudBuilder::registerFoundationTemplates();
        registerDialogTemplates();
        SideFeatures::registerTemplates();
        SettingLoad::isShowingDialogConfirm = false;
    }

    void load(const std::function<void(eng::Scene&)>& extra = {})
    {
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        host.load([extra](eng::Scene& s) {
            s.createObject("EventManager")->addComponent<EventManager>();
            eng::GameObject* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0.0f, 0.0f, -10.0f});
            cam->addComponent<eng::Camera>()->setOrthographicSize(6.0f);
            eng::GameObject* hud = s.createObject("HUD");
            hud->addComponent<eng::Canvas>();
            hud->addComponent<UIControl>();
            if (extra) extra(s);
        });
        host.frame();
    }
    // Quits as the app does, then starts again over the same data folder and clock.
    void restart(const std::function<void(eng::Scene&)>& extra = {})
    {
        host.quit();
        host.shutdown();
        host.restart();
        load(extra);
    }

    eng::GameObject* hud(const std::string& path) { return host.scene().find(path.empty() ? "HUD" : "HUD/" + path); }
    void tap(const std::string& path)
    {
        eng::GameObject* go = hud(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path;
        eng::TapHelper::tap(host, *go);
    }
    // The texts of the toasts now on the HUD, oldest first.
    std::vector<std::string> toasts()
    {
        std::vector<std::string> out;
        eng::GameObject* root = host.scene().find("HUD");
        for (int i = 0; i < root->childCount(); ++i) {
            eng::GameObject* c = root->child(i);
            if (c->name() != "Toast" || !c->activeSelf()) continue;
            if (auto* t = c->getComponentInChildren<eng::Text>(true)) out.push_back(t->text());
        }
        return out;
    }
};

inline std::string textOf(eng::GameObject* go)
{
    const eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
    return t ? t->text() : std::string();
}

} // namespace side_test
