// The services inside running frames: a routine awaits a download, sounds follow objects, and
// the language choice survives a restart through the preferences.
#include "platform/AppServicesModule.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Localization.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/headless/AudioMixerHeadless.h"
#include "platform/headless/HttpClientHeadless.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace eng;

namespace {

// A component used to show that a routine can wait across frames for a download: start launches
// fetch, which suspends until the request is done and then copies the result into fields the test
// reads. The tests after it install a headless HTTP client or audio mixer as the current service
// and let AppServicesModule drive it from the host's frames. The last one checks that a language
// choice outlives a restart.
class Downloader : public Component {
public:
    std::string url;
    std::string got;
    HttpResultKind kind = HttpResultKind::InProgress;
    int framesWaited = 0;

    HttpRequest req;

    // The address is taken by value so the coroutine keeps its own copy; a reference could dangle
    // once the routine is suspended.
    Routine fetch(std::string address) {
        req = HttpClient::current().getText(address);
        // The condition is run again until it returns true and uses this, so the component has to
        // outlive the wait. Result kind and text are read only afterwards.
        co_await waitUntil([this] {
            ++framesWaited;
            return req.isDone();
        });
        kind = req.kind();
        got = req.text();
    }

protected:
    // url must be set before start runs; the test does so in the same load callback that adds the
    // component.
    void start() override { startRoutine(fetch(url)); }
};

} // namespace

TEST(AppServicesModule, RoutineAwaitsADownloadHandedOverAtFrameStart) {
    auto client = std::make_unique<HttpClientHeadless>();
    // install takes ownership, so this raw pointer is kept to steer the client and is valid only
    // until install(nullptr).
    HttpClientHeadless* http = client.get();
    HttpClient::install(std::move(client));
    http->respondText("http://list.example/base/game1.txt", "{\"appsads\":[]}");
    // Holding is switched on before the scene loads, so the answer cannot arrive during the three
    // frames in which the request must stay in progress.
    http->setHolding(true);

    TestHost host;
    host.engine().addModule(std::make_unique<AppServicesModule>());
    Downloader* d = nullptr;
    host.load([&](Scene& s) {
        d = s.createObject("Loader")->addComponent<Downloader>();
        d->url = "http://list.example/base/game1.txt";
    });
    host.frames(3);
    EXPECT_EQ(d->kind, HttpResultKind::InProgress);
    http->release();
    // One frame has to be enough both to hand over the answer and to resume the routine.
    host.frame();
    EXPECT_EQ(d->kind, HttpResultKind::Success);
    EXPECT_EQ(d->got, "{\"appsads\":[]}");
    // The client is installed globally and would otherwise stay in place for later tests.
    HttpClient::install(nullptr);
}

TEST(AppServicesModule, FollowedSoundsAreRefreshedEachFrame) {
    auto owned = std::make_unique<AudioMixerHeadless>();
    AudioMixerHeadless* mixer = owned.get();
    AudioMixer::install(std::move(owned));
    AudioManifest m;
    m.folder = std::string(HALLSTEAD_DATA_DIR) + "/sounds";
    m.groups = {{"hello", "3D", "hello.wav", 1.0f, false}};
    mixer->start(m);
    mixer->hearingDistance = 10.0f;

    TestHost host;
    host.engine().addModule(std::make_unique<AppServicesModule>());
    GameObject* house = nullptr;
    host.load([&](Scene& s) { house = s.createObject("House"); });
    mixer->playFollowing("hello", house);
    // Moved after the sound has started, so the new pan must come from the frame's refresh: 5 of a
    // hearing distance of 10 gives 0.5.
    house->transform().setPosition({5, 0, 0});
    host.frame();
    EXPECT_FLOAT_EQ(mixer->lastPan("hello"), 0.5f);
    AudioMixer::install(nullptr);
}

TEST(AppServicesModule, LanguageChoiceIsKeptInThePreferences) {
    // The process id keeps parallel runs from sharing a folder.
    auto dir = std::filesystem::temp_directory_path() / ("services-module-lang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // These temporary streams close at the end of their statements, so the files are complete
    // before load reads them.
    std::ofstream(dir / "languages.json") << R"([{"code":"en","name":"English"},{"code":"de","name":"Deutsch"}])";
    std::ofstream(dir / "en.json") << R"({"1":"One"})";
    std::ofstream(dir / "de.json") << R"({"1":"Eins"})";

    TestHost host;
    host.load([](Scene&) {});
    {
        // The inner scope destroys this object before the restart, so "de" can reach the next one
        // only through the preferences.
        Localization loc;
        // Replaces the system language lookup, so the outcome does not depend on the machine
        // running the test.
        loc.systemLanguage = [] { return std::string(); };
        loc.load(dir.string());
        EXPECT_EQ(loc.text(1), "One");
        loc.setLanguage("de");
    }
    host.frame();
    host.restart();
    Localization nextRun;
    nextRun.systemLanguage = [] { return std::string(); };
    nextRun.load(dir.string());
    EXPECT_EQ(nextRun.currentCode(), "de");
    EXPECT_EQ(nextRun.text(1), "Eins");
    std::filesystem::remove_all(dir);
}
