// A small HUD scene for the app shell's dialogs: the bus, the HUD root on a canvas and the
// shell's templates, on a headless host whose app services record the links they open.
#pragma once

#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/ShellDialogs.h"
#include "foundation/StoreSettings.h"
#include "foundation/UIControl.h"

#include "platform/AppServices.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell_test {

// Gives each test a headless host and process-wide state set back to known values: the modal flag,
// the store settings, the app services and the language. A test then calls load, which builds the
// event bus, a camera and the HUD canvas and points hud at the new root. The lookups find, dialog
// and countNamed all read through hud, so load has to come before them.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        SettingLoad::isShowingDialogConfirm = false;
        StoreSettings::current() = StoreSettings{};
        // A new instance for each test, so that links recorded and a platform set by an earlier
        // test do not carry over.
        eng::AppServices::install(std::make_unique<eng::AppServicesHeadless>());
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        eng::Localization::current().setLanguage("en");
        ShellDialogs::registerTemplates();
    }
    void TearDown() override
    {
        SettingLoad::isShowingDialogConfirm = false;
        eng::Localization::current().setLanguage("en");
        eng::AppServices::install(std::make_unique<eng::AppServicesHeadless>());
    }

    static eng::AppServicesHeadless& services()
    {
        // The cast is unchecked. It holds because SetUp installs a headless instance, so a test
        // that installs another kind must not call this.
        return static_cast<eng::AppServicesHeadless&>(eng::AppServices::current());
    }

    void load(const std::function<void(eng::Scene&, eng::GameObject& hud)>& extra = {})
    {
        host.load([this, extra](eng::Scene& s) {
            s.createObject("EventManager")->addComponent<EventManager>();
            eng::GameObject* camera = s.createObject("Main Camera");
            camera->setTag("MainCamera");
            camera->transform().setPosition({0.0f, 0.0f, -10.0f});
            camera->addComponent<eng::Camera>()->setOrthographicSize(8.0f);
            eng::GameObject* root = s.createObject("HUD");
            root->addComponent<eng::Canvas>();
            hud = root->addComponent<UIControl>();
            // Runs last, so the extra step finds the bus, the camera and the HUD root already in
            // place.
            if (extra) extra(s, *root);
        });
        host.frames(2);
    }
    eng::GameObject* find(const std::string& path) const
    {
        eng::GameObject* go = hud->gameObject()->find(path);
        // An object that is being destroyed counts as gone, so a closed dialog reads as null.
        return go && !go->isDestroying() ? go : nullptr;
    }
    template <class T>
    T* dialog(const std::string& name) const
    {
        eng::GameObject* go = find(name);
        return go ? go->getComponent<T>() : nullptr;
    }
    int countNamed(const std::string& name) const
    {
        int n = 0;
        for (int i = 0; i < hud->gameObject()->childCount(); ++i) {
            const eng::GameObject* child = hud->gameObject()->child(i);
            // Only direct children of the HUD root are counted, while find follows a path.
            if (child->name() == name && !child->isDestroying()) ++n;
        }
        return n;
    }

    eng::TestHost host;
    UIControl* hud = nullptr;
};

} // namespace shell_test
