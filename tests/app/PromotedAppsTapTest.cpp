// The promoted-app tiles in the real City scene, the list served from a file of the tests (one
// of its entries carrying members the game does not read): at two portrait screens and a
// landscape one the tiles show their apps without covering any HUD control or taking its taps,
// and a tap opens the app's store page; on the first run every tile is a bonus tile, which
// takes one tap and grants nothing; the City loaded again shows the tiles from the list the
// first load fetched, though the list can no longer be reached.
#include "GrownTownStage.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "foundation/LoadListAds.h"
#include "foundation/MainMenuAds.h"
#include "foundation/Sevice.h"
#include "foundation/appaditem.h"

#include "platform/AppServices.h"
#include "platform/AppServicesModule.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/headless/AppServicesHeadless.h"
#include "platform/headless/HttpClientHeadless.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

const std::string kList = "http://127.0.0.1:8000/base/game1.txt";

std::string fixture()
{
    std::ifstream in(HALLSTEAD_DATA_DIR "/../tests/app/data/promoted/game1.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Placed {
    std::string name;
    eng::RectF rect;
};

bool overlap(const eng::RectF& a, const eng::RectF& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool under(const eng::GameObject* go, const eng::GameObject* ancestor)
{
    for (; go; go = go->parent())
        if (go == ancestor) return true;
    return false;
}

class PromotedAppsTapTest : public grownstage::GrownTownTest {
protected:
    void SetUp() override
    {
        auto client = std::make_unique<eng::HttpClientHeadless>();
        http = client.get();
        const std::string list = fixture();
        ASSERT_FALSE(list.empty());
        http->respondText(kList, list);
        // Pictures larger than a tile draws them.
        eng::HttpImage picture;
        picture.width = picture.height = 400;
        picture.rgba.assign(400u * 400u * 4u, 180);
        for (const char* name : {"farmdays", "harbour", "skyrails", "minerun"})
            http->respondImage(std::string("http://127.0.0.1:8000/icon/") + name + ".png", picture);
        eng::HttpClient::install(std::move(client));
        auto services = std::make_unique<eng::AppServicesHeadless>();
        opener = services.get();
        eng::AppServices::install(std::move(services));
        savedHost = LoadListAds::hostName;
        LoadListAds::hostName = kList;
        LoadListAds::isListAppLoaded = false;
        LoadListAds::instane = {};
        grownstage::GrownTownTest::SetUp();
    }
    void TearDown() override
    {
        LoadListAds::hostName = savedHost;
        LoadListAds::isListAppLoaded = false;
        eng::HttpClient::install(std::make_unique<eng::HttpClientHeadless>());
        eng::AppServices::install(std::make_unique<eng::AppServicesHeadless>());
        grownstage::GrownTownTest::TearDown();
    }
    // Every counter earned once, so the whole HUD shows; a first run of the tiles or a later one.
    void prepareSave() override
    {
        for (G item : {G::gold, G::ruby, G::electric, G::car, G::ship}) eng::Prefs::setInt(ItemZone::visibilityKey(item), 1);
        if (firstRun) eng::Prefs::deleteKey(MainMenuAds::kFirstStartPreference);
    }
    // Downloads reach the game at frame start, as in the program; the tiles fill and their
    // pictures and names show.
    void playUntilTheTilesShow()
    {
        host.engine().addModule(std::make_unique<eng::AppServicesModule>());
        host.advance(4.0);
        ASSERT_TRUE(menu()->loaded);
    }
    MainMenuAds* menu() { return host.scene().find("HUD/MainMenuAds")->getComponent<MainMenuAds>(); }
    eng::GameObject* tile(int i) { return host.scene().find("HUD/MainMenuAds/Tile" + std::to_string(i)); }
    static std::string textOf(eng::GameObject* go) { return go->getComponent<eng::Text>()->text(); }
    // What takes a tap at a screen point.
    eng::GameObject* underPointer(eng::Vec2 at)
    {
        eng::Input::injectPointerMove(at);
        host.frame();
        return eng::Input::uiObjectUnderPointer();
    }

    bool firstRun = false;
    eng::HttpClientHeadless* http = nullptr;
    eng::AppServicesHeadless* opener = nullptr;
    std::string savedHost;
};

TEST_P(PromotedAppsTapTest, TilesShowTheirAppsBesideTheHudControlsAndOpenTheStorePage)
{
    ASSERT_NO_FATAL_FAILURE(playUntilTheTilesShow());
    eng::GameObject* hud = host.scene().find("HUD");
    const eng::RectF screen{0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};

    // The tiles that show: their pictures in, at no more pixels than they draw, their names.
    std::vector<Placed> tiles;
    int apps = 0;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* t = tile(i);
        ASSERT_TRUE(t->find("Image")->activeSelf()) << i;
        ASSERT_TRUE(t->find("Text")->activeSelf()) << i;
        const eng::RectF r = eng::RectTransform::of(t)->screenRect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.w && r.y + r.h <= screen.h) << "tile " << i;
        tiles.push_back({t->name(), r});
        if (!t->getComponent<appaditem>()->getApp()) continue;
        ++apps;
        EXPECT_EQ(textOf(t->find("Text")), t->getComponent<appaditem>()->getApp()->Name());
        const eng::TexturePtr& picture = t->find("Image")->getComponent<eng::RawImage>()->texture();
        ASSERT_TRUE(picture);
        EXPECT_LE(picture->width(), static_cast<int>(std::ceil(eng::RectTransform::of(t->find("Image"))->screenRect().w)));
    }
    EXPECT_GE(apps, 2) << "at most one bonus tile among the apps";

    // Every HUD control, the counters' strip and its extra counters: none under a tile, and a
    // tap at each lands on it, not on a tile.
    std::vector<Placed> controls;
    for (int i = 0; i < hud->childCount(); ++i) {
        eng::GameObject* go = hud->child(i);
        if (go->activeInHierarchy() && go->getComponent<eng::Button>())
            controls.push_back({go->name(), eng::RectTransform::of(go)->screenRect()});
    }
    EXPECT_GE(controls.size(), 10u);
    eng::GameObject* strip = hud->find("UIPanel");
    controls.push_back({"UIPanel", eng::RectTransform::of(strip)->screenRect()});
    if (eng::GameObject* row = strip->find("CountersRow"))
        for (int i = 0; i < row->childCount(); ++i)
            if (eng::GameObject* plate = row->child(i)->find("Backing"); plate && plate->activeInHierarchy())
                controls.push_back({row->child(i)->name(), eng::RectTransform::of(plate)->screenRect()});
    for (const Placed& c : controls) {
        for (const Placed& t : tiles)
            EXPECT_FALSE(overlap(c.rect, t.rect)) << t.name << " covers " << c.name << " at " << c.rect.x << "," << c.rect.y;
        eng::GameObject* control = hud->find(c.name);
        if (!control || !control->getComponent<eng::Button>()) continue;
        eng::GameObject* hit = underPointer(c.rect.center());
        EXPECT_TRUE(hit && under(hit, control)) << c.name << " does not take its tap: " << (hit ? hit->name() : "nothing");
    }

    // A tap on an app tile opens its store page half a second later.
    for (int i = 0; i < 3; ++i) {
        const auto& app = tile(i)->getComponent<appaditem>()->getApp();
        if (!app) continue;
        EXPECT_TRUE(under(underPointer(tiles[static_cast<std::size_t>(i)].rect.center()), tile(i)));
        eng::TapHelper::tapAt(host, tiles[static_cast<std::size_t>(i)].rect.center());
        host.advance(0.7);
        EXPECT_EQ(opener->openedUrls(), std::vector<std::string>{Sevice::GetAppLink(app->Package(), true)});
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PromotedAppsTapTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280},
                                           grownstage::Screen{1280, 720}),
                         grownstage::screenName);

class PromotedAppsFirstRunTapTest : public PromotedAppsTapTest {
protected:
    void SetUp() override
    {
        firstRun = true;
        PromotedAppsTapTest::SetUp();
    }
};

TEST_P(PromotedAppsFirstRunTapTest, EveryTileIsABonusTileTakingOneTapThenTheCityLoadedAgainKeepsTheList)
{
    ASSERT_NO_FATAL_FAILURE(playUntilTheTilesShow());
    EXPECT_EQ(eng::Prefs::getInt(MainMenuAds::kFirstStartPreference, 0), 1);
    const eng::TexturePtr coin = eng::ResourceImages::load("icon/coin")->texture();
    const eng::TexturePtr diamond = eng::ResourceImages::load("icon/diamond")->texture();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(tile(i)->getComponent<appaditem>()->getApp().has_value());
        const std::string label = textOf(tile(i)->find("Text"));
        const eng::TexturePtr& picture = tile(i)->find("Image")->getComponent<eng::RawImage>()->texture();
        EXPECT_TRUE(tile(i)->find("Text")->activeSelf());
        if (label.ends_with(" Coins")) EXPECT_EQ(picture, coin) << label;
        else if (label.ends_with(" Diamonds")) EXPECT_EQ(picture, diamond) << label;
        else ADD_FAILURE() << label;
    }

    // A bonus tile takes its first tap only; the bonus is shown, not paid.
    const int coinBefore = PlayerManager::coin;
    const int diamondBefore = PlayerManager::diamond;
    const eng::Vec2 at = eng::TapHelper::screenPointOf(*tile(1));
    eng::TapHelper::tapAt(host, at);
    host.advance(0.7);
    EXPECT_EQ(tile(1)->find("Image")->getComponent<eng::RawImage>()->texture(), menu()->taked->texture());
    eng::TapHelper::tapAt(host, at);
    host.advance(0.7);
    EXPECT_TRUE(opener->openedUrls().empty());
    EXPECT_EQ(PlayerManager::coin, coinBefore);
    EXPECT_EQ(PlayerManager::diamond, diamondBefore);

    // The farm's scene and back: the list can no longer be reached, and the City shows the
    // tiles from the list its first load fetched, now as a later run (at most one bonus).
    http->respond(kList, eng::HttpResponse{eng::HttpResultKind::ConnectionError, 0, "offline", {}, {}});
    ASSERT_TRUE(host.load("SheepFarm"));
    host.advance(0.5);
    eng::TapHelper::tap(host, *host.scene().find("HUD/DialogFarm/Panel/ButtonClose"));
    host.advance(1.0);
    ASSERT_EQ(host.scene().name(), "City");
    host.advance(3.0);
    ASSERT_TRUE(menu()->loaded);
    int apps = 0;
    for (int i = 0; i < 3; ++i) apps += tile(i)->getComponent<appaditem>()->getApp().has_value();
    EXPECT_GE(apps, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, PromotedAppsFirstRunTapTest, ::testing::Values(grownstage::Screen{540, 960}),
                         grownstage::screenName);

} // namespace
