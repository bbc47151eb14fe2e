// App services: which links open, the desktop opener's argument vector, quit and scene loading.
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/TestHost.h"
#include "platform/sdl/AppServicesDesktop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace eng;

// Link opening, settings, quitting and scene loading are tested on the headless services, which
// record what was asked of them, and the desktop opener by launching a real process. The first
// test pairs each address with whether it may open and collects the accepted ones in order.
// Comparing that list with openedUrls shows that refused links leave no record and accepted ones
// are kept unchanged, upper-case scheme included. The scene and quit test needs a running
// TestHost, because those calls act on its engine.
TEST(AppServices, OnlyWebAndStoreLinksOpen) {
    AppServicesHeadless app;
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example/store/apps/details?id=com.a.b", true},
        {"http://maker.example/", true},
        {"market://details?id=com.a.b", true},
        {"itms-apps://itunes.example/app/id1", true},
        {"HTTPS://maker.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ssh://host", false},
        {"https://", false},
        {"https://a.example/x y", false},
        {"https://a.example/\n--help", false},
        {"-https://a.example", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (auto [url, ok] : cases) {
        EXPECT_EQ(app.openUrl(url), ok) << url;
        if (ok) expected.push_back(url);
    }
    EXPECT_EQ(app.openedUrls(), expected);
}

TEST(AppServices, SettingsAndScreen) {
    AppServicesHeadless app;
    // The defaults are read before any setter runs; the setters must then replace them.
    EXPECT_EQ(app.packageIdentifier(), AppServices::kDefaultPackageIdentifier);
    EXPECT_EQ(app.platformKind(), PlatformKind::Desktop);
    app.setPlatformKind(PlatformKind::Android);
    app.setPackageIdentifier("com.other.app");
    app.setScreenSize(1920, 1080);
    EXPECT_EQ(app.platformKind(), PlatformKind::Android);
    EXPECT_EQ(app.packageIdentifier(), "com.other.app");
    EXPECT_EQ(app.screenWidth(), 1920);
    EXPECT_EQ(app.screenHeight(), 1080);
}

TEST(AppServices, QuitAndSceneLoadGoThroughTheEngine) {
    TestHost host;
    // Counts how often the scene's builder runs; it must be exactly once although two loads are
    // requested.
    int built = 0;
    SceneRegistry::registerScene("AppServicesTestScene", [&](Scene& s) {
        ++built;
        s.createObject("Marker");
    });
    host.load([](Scene&) {});
    AppServicesHeadless app;
    EXPECT_TRUE(app.loadScene("AppServicesTestScene"));
    // An unknown name returns false and must not displace the pending scene, yet it still appears
    // in loadedScenes, which records requests and not successes.
    EXPECT_FALSE(app.loadScene("NoSuchScene"));
    host.frame();
    EXPECT_EQ(built, 1);
    EXPECT_NE(host.scene().find("Marker"), nullptr);
    EXPECT_EQ(app.loadedScenes(), (std::vector<std::string>{"AppServicesTestScene", "NoSuchScene"}));

    EXPECT_FALSE(host.engine().quitRequested());
    // quit only raises a request on the engine, so the test goes on and can check the flag and the
    // count.
    app.quit();
    EXPECT_TRUE(host.engine().quitRequested());
    EXPECT_EQ(app.quitCount(), 1);
}

TEST(AppServicesDesktop, AddressReachesTheOpenerAsOneLiteralArgument) {
    auto dir = std::filesystem::temp_directory_path() / ("app-services-desktop-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto out = dir / "arg.txt";
    auto marker = dir / "pwned";
    // Removes any leftover from an earlier run with the same process id, so finding the marker
    // later would mean this run created it.
    std::filesystem::remove(marker);

    AppServicesDesktop app;
    // Makes openUrl wait for the opener to finish; otherwise the file could be read before it is
    // written.
    app.waitForOpener = true;
    // A stand-in opener that writes its one argument to a file.
    app.openerCommand = {"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", out.string()};
    // If a shell evaluated this address, the $(...) part would create the marker file. ${IFS}
    // takes the place of a space, because an address containing a space is refused before it
    // reaches the opener.
    const std::string url = "https://a.example/?q=$(touch${IFS}" + marker.string() + ")&x=`id`;rm";
    ASSERT_TRUE(app.openUrl(url));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The text must match character for character, which also shows that it was not split into
    // several arguments.
    EXPECT_EQ(got.str(), url);
    EXPECT_FALSE(std::filesystem::exists(marker));

    EXPECT_FALSE(app.openUrl("file:///etc/passwd"));
    // The address is acceptable here, so the false result comes from an opener that cannot be
    // started.
    app.openerCommand = {"/nonexistent/opener"};
    EXPECT_FALSE(app.openUrl("https://a.example/"));
    std::filesystem::remove_all(dir);
}
