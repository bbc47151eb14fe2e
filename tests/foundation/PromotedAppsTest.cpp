// The promoted-apps list: which documents are taken whole and which are refused (leaving the
// last good list), the tiles filled from a list served on the loopback address, store pages
// opened through the link opener, bonus tiles, and the apps dialog.
#include "SideFixture.h"
#include "ScriptedRandom.h"

#include "foundation/Sevice.h"
#include "foundation/DialogApps.h"
#include "foundation/LoadListAds.h"
#include "foundation/MainMenuAds.h"
#include "foundation/TestLib_ToastandDialog.h"
#include "foundation/appaditem.h"

#include "platform/AppServices.h"
#include "platform/AppServicesModule.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/HttpClient.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/HttpClientHeadless.h"
#include "platform/sdl/HttpClientCurl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <cstring>
#include <thread>

namespace {

using side_test::textOf;

// Only name, package and icon are put in quotes here. The id and priority go in as raw JSON, so a
// caller picks their type: "7" passed with its own escaped quotes becomes a JSON string, 1 a
// number, 1.5 a fraction. Nothing is escaped, so a text holding a quote mark would break the
// document.
std::string entry(const std::string& id, const std::string& name, const std::string& package, const std::string& icon,
                  const std::string& priority = "1")
{
    return R"({"id":)" + id + R"(,"name1":")" + name + R"(","packageName":")" + package + R"(","icon":")" + icon +
           R"(","priority":)" + priority + "}";
}
// Joins ready-made JSON objects with commas, none before the first. With no entries it gives
// {"appsads":[]}, which is a valid but empty list, not a broken document.
std::string doc(const std::vector<std::string>& entries)
{
    std::string out = R"({"appsads":[)";
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i];
    return out + "]}";
}

const std::string kIcon = "https://img.example.com/a.png";

TEST(PromotedAppsList, DocumentsTakenWholeOrRefusedWhole)
{
    // The apps count is compared only when taken is true. Refused rows carry 0 there, and the loop
    // checks them against the list loaded beforehand instead.
    struct Case {
        const char* name;
        std::string text;
        bool taken;
        std::size_t apps;
    };
    const std::string good = entry("1", "Farm Town", "com.maker.farm", kIcon);
    // Carries the running game's own package. The list drops such an entry without refusing the
    // document, so a list holding nothing else is still taken, with 0 apps.
    const std::string own = entry("2", "This game", eng::AppServices::kDefaultPackageIdentifier, kIcon);
    std::string many;
    // 65 entries with their own ids and packages, com.a.b0 to com.a.b64. Each would pass alone, so
    // only their number can make the document fail.
    for (int i = 0; i < 65; ++i) many += std::string(i ? "," : "") + entry(std::to_string(i), "A", "com.a.b" + std::to_string(i), kIcon);
    // Each refused row breaks one rule and is otherwise well formed, so a failure points at that
    // rule. "two apps" also shows that integers may come as quoted strings and that a plain http
    // icon is accepted. "too big" is a valid document followed by 70 * 1024 = 71680 blanks, so its
    // size alone refuses it.
    const std::vector<Case> cases = {
        {"two apps", doc({good, entry("\"7\"", "Sky", "com.maker.sky_2", "http://img.example.com/s.png", "\"3\"")}), true, 2},
        {"the running app is left out", doc({good, own}), true, 1},
        {"only the running app", doc({own}), true, 0},
        {"empty list", doc({}), true, 0},
        {"not JSON", "<html>offline</html>", false, 0},
        {"no appsads", R"({"apps":[]})", false, 0},
        {"appsads not a list", R"({"appsads":{}})", false, 0},
        {"a missing key", doc({good, R"({"id":3,"name1":"X","packageName":"com.x","priority":1})"}), false, 0},
        {"id not an integer", doc({entry("\"1a\"", "X", "com.x", kIcon)}), false, 0},
        {"priority not an integer", doc({entry("1", "X", "com.x", kIcon, "1.5")}), false, 0},
        {"package with a blank", doc({good, entry("3", "X", "com.x; rm -rf", kIcon)}), false, 0},
        {"package with a slash", doc({entry("3", "X", "../../etc", kIcon)}), false, 0},
        {"package with a query", doc({entry("3", "X", "com.x&referrer=y", kIcon)}), false, 0},
        {"icon not http", doc({entry("3", "X", "com.x", "file:///etc/passwd")}), false, 0},
        {"icon javascript", doc({entry("3", "X", "com.x", "javascript:alert(1)")}), false, 0},
        {"icon with a blank", doc({entry("3", "X", "com.x", "https://a.example/b c.png")}), false, 0},
        {"name too long", doc({entry("3", std::string(200, 'n'), "com.x", kIcon)}), false, 0},
        {"too many apps", R"({"appsads":[)" + many + "]}", false, 0},
        {"a name that is a list", R"({"appsads":[{"id":1,"name1":["deep"],"packageName":"com.x","icon":"http://a/b","priority":1}]})", false, 0},
        // Members the list does not read are ignored, however they nest.
        {"an extra member", doc({R"({"id":1,"name1":"A","packageName":"com.a","icon":"http://a/b","priority":1,"extra":{"k":1}})"}), true, 1},
        {"extra members nested deep", R"({"meta":{"v":[[[1]]]},"appsads":[{"id":1,"name1":"A","packageName":"com.a","icon":"http://a/b","priority":1,"extra":)" +
                                          std::string(5000, '[') + std::string(5000, ']') + "}]}", true, 1},
        {"too big", doc({entry("1", "X", "com.x", kIcon)}) + std::string(70 * 1024, ' '), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static and would carry over from the row before. Clearing it here means the
        // good document of this row has to set it again.
        LoadListAds::isListAppLoaded = false;
        LoadListAds loader;
        // The last good list stays when a document is refused.
        ASSERT_TRUE(loader.Processjson(doc({good})));
        // For a refused document the return value is what reports the refusal, since the list and
        // the flag below look just as they did after the good one.
        EXPECT_EQ(loader.Processjson(c.text), c.taken);
        ASSERT_TRUE(loader.Appdata.has_value());
        // Holds for both outcomes: a refused document does not clear the flag that the good one
        // set, because a usable list is still there.
        EXPECT_TRUE(LoadListAds::isListAppLoaded);
        if (c.taken) {
            EXPECT_EQ(loader.Appdata->listApp.size(), c.apps);
        } else {
            // The single app left is the one from the good document. The count is asserted first
            // because the next line indexes the list.
            ASSERT_EQ(loader.Appdata->listApp.size(), 1u);
            EXPECT_EQ(loader.Appdata->listApp[0].Package(), "com.maker.farm");
        }
    }
    // A refused first document leaves no list at all.
    LoadListAds::isListAppLoaded = false;
    // A new loader has no earlier list to fall back on. "[]" is valid JSON but not an object with
    // an appsads member, so it is refused, and both the optional list and the flag must stay
    // unset.
    LoadListAds fresh;
    EXPECT_FALSE(fresh.Processjson("[]"));
    EXPECT_FALSE(fresh.Appdata.has_value());
    EXPECT_FALSE(LoadListAds::isListAppLoaded);
}

// Reads one entry back field by field. The id is sent as the string "12" and must come out as the
// integer 12, while the priority is sent as a bare 4.
TEST(PromotedAppsList, ValuesAreKeptAndStoreLinksOnlyForValidPackages)
{
    LoadListAds loader;
    ASSERT_TRUE(loader.Processjson(doc({entry("\"12\"", "Sky", "com.maker.sky", kIcon, "4")})));
    const App& app = loader.Appdata->listApp.at(0);
    EXPECT_EQ(app.Id(), 12);
    EXPECT_EQ(app.Name(), "Sky");
    EXPECT_EQ(app.Icon(), kIcon);
    EXPECT_EQ(app.Priority(), 4);
    // This id belongs to the list, not to an app, and the document above has no member for it. Its
    // value is not fixed, so just the range 1 to 31 is checked.
    EXPECT_GE(loader.Appdata->id, 1);
    EXPECT_LE(loader.Appdata->id, 31);
    // A valid package opens what the store-link service gives for it on this platform.
    EXPECT_EQ(LoadListAds::appLink("com.maker.sky"), Sevice::GetAppLink(std::string("com.maker.sky"), true));
    EXPECT_FALSE(LoadListAds::appLink("com.maker.sky").empty());
    EXPECT_EQ(LoadListAds::appLink("com.x&y=1"), "");
    EXPECT_EQ(LoadListAds::appLink(""), "");
}

// A PNG made in memory, larger than a tile draws it.
std::string makePng()
{
    // At 4 bytes a pixel this is 300 * 300 * 4 = 360000 bytes of pixels. The size matters to the
    // tile test, which expects the kept picture to be cut down to the drawn width.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGBA32);
    // Fills by pitch rather than by width * 4, so any padding at the row ends is covered too. The
    // alpha bytes also become 200.
    std::memset(s->pixels, 200, static_cast<std::size_t>(s->pitch) * 300);
    std::vector<char> buffer(1 << 20);
    // A memory stream of this kind cannot grow, so the buffer must be big enough beforehand. Its 1
    // MiB is well over the 360000 bytes of raw pixels.
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The last argument 0 keeps the stream open after saving. The write position is still needed
    // to learn how long the PNG is.
    IMG_SavePNG_RW(s, rw, 0);
    const auto size = SDL_RWtell(rw);
    // Closes the stream but does not free the memory, which belongs to the vector and is copied
    // into the string below.
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    // The length is passed explicitly because PNG data contains zero bytes, which would cut short
    // a string built from a plain char pointer.
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

class Loopback {
public:
    Loopback()
    {
        // Binding comes first because url() reads the port, and the served list holds full
        // addresses built with it. Letting the system choose a free port keeps parallel runs from
        // colliding.
        port = server.bind_to_any_port("127.0.0.1");
        const std::string icon = url("/icon.png");
        // The third app's icon points to a path with no handler, so its download fails while the
        // list itself stays valid. That gives the tile test two pictures and one failure.
        const std::string good = doc({entry("1", "Farm Town", "com.maker.farm", icon), entry("2", "Sky Port", "com.maker.sky", icon),
                                      entry("3", "Broken", "com.maker.broken", url("/missing.png"))});
        // The document is captured by value since the handler runs on the server thread long after
        // this constructor's locals are gone.
        server.Get("/base/game1.txt", [good](const httplib::Request&, httplib::Response& res) {
            res.set_content(good, "text/plain");
        });
        // Answers with status 200 and valid JSON, but the entry has nothing except an id. The
        // transfer succeeds and the refusal has to come from the list check.
        server.Get("/bad/base/game1.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"appsads":[{"id":1}]})", "text/plain");
        });
        // Reads the png member from the server thread. The member is filled before the constructor
        // body runs and is not written again.
        server.Get("/icon.png", [this](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
        // Started last, once the handlers are registered and the port is known, so the thread sees
        // a finished setup.
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Loopback()
    {
        // Stopping makes the listening call return. Joining without it would wait forever, and
        // destroying a thread that is still joinable would end the program.
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::string png = makePng();
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

class PromotedAppsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadListAds::isListAppLoaded = false;
        LoadListAds::instane = {};
        auto client = std::make_unique<eng::HttpClientCurl>(2);
        // Short limits, so that a test on an address that never answers ends in seconds.
        client->options().connectTimeoutSeconds = 2.0;
        client->options().totalTimeoutSeconds = 2.0;
        eng::HttpClient::install(std::move(client));
        auto services = std::make_unique<eng::AppServicesHeadless>();
        // The plain pointer is taken before ownership moves into install(). It may be used until
        // TearDown installs other services.
        opener = services.get();
        eng::AppServices::install(std::move(services));
        savedHost = LoadListAds::hostName;
    }
    void TearDown() override
    {
        LoadListAds::hostName = savedHost;
        LoadListAds::isListAppLoaded = false;
        // Members are destroyed after TearDown, so the curl client is replaced while the loopback
        // server is still running. Later tests get the headless client back.
        eng::HttpClient::install(std::make_unique<eng::HttpClientHeadless>());
        eng::AppServices::install(std::make_unique<eng::AppServicesHeadless>());
    }

    // The City HUD's side pieces, the list read from the given address.
    void load(const std::string& list, const std::function<void(MainMenuAds&)>& author = {})
    {
        // Set before the scene is loaded, so that the loader in the scene asks for this address.
        LoadListAds::hostName = list;
        // Finished downloads reach the main thread at frame start, as in the program.
        stage.host.engine().addModule(std::make_unique<eng::AppServicesModule>());
        stage.load([this, author](eng::Scene& s) {
            // Kept in the fixture because the tile helpers and the tests reach the menu through
            // it.
            built = SideFeatures::buildHud(s, s.find("HUD"));
            // Runs after the HUD is built but still inside the scene load, so a test can change
            // tiles and bonuses before it steps any frames itself.
            if (author) author(*built.menu);
        });
    }
    // Frames until the condition holds, letting the transfers end in between (bounded).
    void until(const std::function<bool()>& done)
    {
        // The condition is tested before each frame, so one that already holds steps none. 200
        // frames of 0.1 s limit the wait to 20 s of host time.
        for (int i = 0; i < 200 && !done(); ++i) {
            eng::HttpClient& client = eng::HttpClient::current();
            if (client.pendingCount() > 0) client.waitForFinished(0.2);
            stage.host.frame(0.1);
        }
        ASSERT_TRUE(done());
    }
    eng::GameObject* tile(int i) { return built.menu->listApp.at(static_cast<std::size_t>(i)).get(); }
    // A downloaded picture in place of the one the tile shows until it arrives.
    static bool hasPicture(eng::GameObject* t)
    {
        auto* raw = t->find("Image")->getComponent<eng::RawImage>();
        // The gift is the picture a tile shows while it waits, so merely having a texture proves
        // nothing. The alpha must be full as well, so a hidden or half-transparent picture does
        // not count.
        return raw->texture() && raw->texture() != eng::ResourceImages::load("apps/gift")->texture() && raw->color().a == 1.0f;
    }
    // A tile with nothing to show draws nothing (it has no picture of its own) and so takes no tap.
    static bool showsNothing(eng::GameObject* t) { return !t->find("Image")->activeSelf() && !t->find("Text")->activeSelf(); }

    side_test::SideStage stage;
    SideFeatures::Built built;
    eng::AppServicesHeadless* opener = nullptr;
    std::string savedHost;
    // Declared last, so it is the first member destroyed. It is already listening when SetUp runs,
    // since members are built before that.
    Loopback server;
};

TEST_F(PromotedAppsTest, TilesFillFromTheServedListAndOpenStorePagesThroughTheLinkOpener)
{
    // A stored 1 marks a later run. With the bonus list emptied on the next line as well, all
    // three tiles must get apps.
    eng::Prefs::setInt(MainMenuAds::kFirstStartPreference, 1);
    load(server.url("/base/game1.txt"), [](MainMenuAds& menu) { menu.listBous.clear(); });
    until([] { return LoadListAds::isListAppLoaded; });
    ASSERT_EQ(LoadListAds::instane->Appdata->listApp.size(), 3u);
    // The list being loaded and the menu having filled its tiles are separate states, and the
    // second may come some frames later.
    until([this] { return built.menu->loaded; });

    // Three tiles, three apps: each tile gets its app; the pictures that arrive show, and the
    // names a second after them.
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(tile(i)->activeSelf());
        // The names are noted by tile because the test does not assume which app lands where.
        // Later checks look for "Broken" by name.
        names.push_back(tile(i)->getComponent<appaditem>()->getApp()->Name());
    }
    until([this] {
        int pictures = 0;
        // Each true counts as 1. The sum can reach 2 at most, as the third icon answers 404.
        for (int i = 0; i < 3; ++i) pictures += hasPicture(tile(i));
        return pictures == 2;
    });
    // Longer than the one second between a picture and its name, so the names are showing by now.
    stage.host.advance(1.5);
    for (int i = 0; i < 3; ++i) {
        const bool broken = names[static_cast<std::size_t>(i)] == "Broken";
        EXPECT_EQ(hasPicture(tile(i)), !broken) << names[static_cast<std::size_t>(i)];
        // A picture that cannot be had leaves the tile's picture hidden, not the bonus's gift.
        EXPECT_EQ(showsNothing(tile(i)), broken) << names[static_cast<std::size_t>(i)];
        // The 300 x 300 picture is kept at the pixels the tile draws it with, no more.
        if (const eng::TexturePtr& t = tile(i)->find("Image")->getComponent<eng::RawImage>()->texture(); t && !broken) {
            const eng::RectF drawn = eng::RectTransform::of(tile(i)->find("Image"))->screenRect();
            // For a drawn width of 120.4 the texture may be 119 to 121 pixels wide: the ceiling
            // above, the whole part less one below.
            EXPECT_LE(t->width(), static_cast<int>(std::ceil(drawn.w)));
            EXPECT_GE(t->width(), static_cast<int>(drawn.w) - 1);
        }
        EXPECT_EQ(tile(i)->find("Text")->activeSelf(), !broken);
        // The name is written on the broken tile too. It is just not visible there, because its
        // text object stays inactive.
        EXPECT_EQ(textOf(tile(i)->find("Text")), names[static_cast<std::size_t>(i)]);
    }

    // Each tap on a tile with its picture opens the store page half a second later, every time.
    const int shown = names[0] == "Broken" ? 1 : 0;
    const std::string package = tile(shown)->getComponent<appaditem>()->getApp()->Package();
    eng::TapHelper::tap(stage.host, *tile(shown));
    // 0.3 s is still inside the half-second delay, so nothing may be open yet. The 0.4 s after it
    // brings the total to 0.7 s, past the delay.
    stage.host.advance(0.3);
    EXPECT_TRUE(opener->openedUrls().empty());
    stage.host.advance(0.4);
    eng::TapHelper::tap(stage.host, *tile(shown));
    stage.host.advance(0.7);
    // Two taps give the same address twice, which shows that the tile keeps its listener after a
    // tap.
    EXPECT_EQ(opener->openedUrls(),
              std::vector<std::string>(2, Sevice::GetAppLink(package, true)));

    // The apps dialog lists the same apps, three to a row.
    built.testPanel->gameObject()->setActive(true);
    stage.tap("TestPanel/Panel/BtnApps");
    stage.host.advance(0.5);
    eng::GameObject* grid = stage.hud("DialogApps/Panel/grid");
    ASSERT_NE(grid, nullptr);
    // The grid's children are rows, not apps: three apps fill one row of three.
    ASSERT_EQ(grid->childCount(), 1);
    EXPECT_EQ(grid->child(0)->childCount(), 3);
    eng::TapHelper::tap(stage.host, *grid->child(0)->child(1));
    stage.host.advance(0.7);
    // Two addresses came from the tile and this is the third, so the dialog's entries open pages
    // through the same opener.
    EXPECT_EQ(opener->openedUrls().size(), 3u);
    stage.tap("DialogApps/Panel/ButtonClose");
    stage.host.advance(0.5);
    EXPECT_EQ(stage.hud("DialogApps"), nullptr);
}

TEST_F(PromotedAppsTest, ARefusedListOrNoServerLeavesTheTilesHidden)
{
    // Three ways to get no list: a document that is refused, a path answering 404, and a port
    // where no server is expected.
    for (const std::string& list : {server.url("/bad/base/game1.txt"), server.url("/nothing/base/game1.txt"),
                                    std::string("http://127.0.0.1:1/base/game1.txt")}) {
        SCOPED_TRACE(list);
        LoadListAds::isListAppLoaded = false;
        load(list);
        until([] { return eng::HttpClient::current().pendingCount() == 0; });
        stage.host.advance(2.0);
        EXPECT_FALSE(LoadListAds::isListAppLoaded);
        EXPECT_FALSE(built.menu->loaded);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(showsNothing(tile(i)));
        // The next turn loads a scene again and load() adds its module again, so the engine is
        // taken down and restarted in between.
        stage.host.shutdown();
        stage.host.restart();
    }
}

TEST_F(PromotedAppsTest, TheFirstRunShowsOnlyBonusTilesThatTakeOneTap)
{
    // An absent key means the game has never been started, unlike the stored 1 the other tests
    // use.
    eng::Prefs::deleteKey(MainMenuAds::kFirstStartPreference);
    // Bonus tiles show only where the scene leaves the tile itself active.
    load(server.url("/base/game1.txt"), [](MainMenuAds& menu) {
        for (auto& t : menu.listApp) t->setActive(true);
        // The last two values bound the amount. With both at 7 the text is always "X7 Coin",
        // whatever is drawn.
        menu.listBous = {{"Coin", nullptr, 7, 7}};
    });
    // The mark is written during loading already, so the next start counts as a later run.
    EXPECT_EQ(eng::Prefs::getInt(MainMenuAds::kFirstStartPreference, 0), 1);
    until([this] { return built.menu->loaded; });
    stage.host.advance(2.0);
    for (int i = 0; i < 3; ++i) {
        // The server offers a good list here, yet no tile may take an app on a first run.
        EXPECT_FALSE(tile(i)->getComponent<appaditem>()->getApp().has_value());
        EXPECT_EQ(textOf(tile(i)->find("Text")), "X7 Coin");
        EXPECT_TRUE(tile(i)->find("Text")->activeSelf());
    }
    eng::TapHelper::tap(stage.host, *tile(1));
    stage.host.advance(0.7);
    auto* raw = tile(1)->find("Image")->getComponent<eng::RawImage>();
    EXPECT_EQ(raw->texture(), built.menu->taked->texture());
    // The bonus is taken once: the tap swaps in the "taken" picture and removes the listener, so a
    // second tap has nothing to call.
    EXPECT_EQ(tile(1)->getComponent<eng::Button>()->onClick().listenerCount(), 0);
    EXPECT_TRUE(opener->openedUrls().empty());
}

TEST_F(PromotedAppsTest, OnALaterRunAtMostOneBonusTileStandsAmongTheApps)
{
    eng::Prefs::setInt(MainMenuAds::kFirstStartPreference, 1);
    load(server.url("/base/game1.txt"), [](MainMenuAds& menu) {
        for (auto& t : menu.listApp) t->setActive(true);
        menu.listBous = {{"Diamond", nullptr, 3, 9}};
    });
    until([] { return LoadListAds::isListAppLoaded; });
    side_test::ScriptedRandom draws;
    // Bonus at tile 1; tile 0 and tile 1 draw 1, so it stays; the bonus amount 5.
    draws.draws = {1, 1, 1, 0, 5};
    // Installed after the list has loaded but before the tiles are filled, so earlier draws cannot
    // use up the script. When the script runs out, further draws give their lower bound.
    eng::Random::setSource(&draws);
    until([this] { return built.menu->loaded; });
    // The source is a local object known to the engine by its address, so it must be taken out
    // before the test returns.
    eng::Random::setSource(nullptr);
    stage.host.advance(2.0);
    EXPECT_TRUE(tile(0)->getComponent<appaditem>()->getApp().has_value());
    EXPECT_FALSE(tile(1)->getComponent<appaditem>()->getApp().has_value());
    EXPECT_EQ(textOf(tile(1)->find("Text")), "X5 Diamond");
    // The bonus takes the place of the second app and does not push the rest along: tile 2 still
    // shows list entry 2.
    EXPECT_EQ(tile(2)->getComponent<appaditem>()->getApp()->Name(), LoadListAds::instane->Appdata->listApp[2].Name());
}

} // namespace
