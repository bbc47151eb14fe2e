/*
 * Fills a set of tiles once from the shared app list, may turn some into bonus tiles, and reveals
 * pictures and names with timed routines. update() polls LoadListAds about once a second until
 * LoadAppsToUI() finds a list and sets loaded; a tile it fills gets a click listener and a
 * routine, loadPicture() or bonusReveal(). A tap goes through onItemClick() to clickLater(), which
 * opens the store or swaps the bonus picture. Routines and listeners hold Refs and check them when
 * they wake, since tiles may be gone by then.
 */
#include "foundation/MainMenuAds.h"

#include "foundation/LoadListAds.h"
#include "foundation/appaditem.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/HttpRequest.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace {

void play(eng::GameObject* go)
{
    if (!go) return;
    if (auto* animator = go->getComponent<eng::Animator>()) animator->play(MainMenuAds::kAnimState);
}

void setPicture(eng::GameObject* image, eng::TexturePtr texture)
{
    if (!image) return;
    if (auto* raw = image->getComponent<eng::RawImage>()) {
        raw->setTexture(std::move(texture));
        // White leaves the texture's own colours untinted.
        raw->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

// The pixels an image takes on screen along its longer side: a downloaded picture is never
// kept larger than that.
int drawnSide(eng::GameObject* image)
{
    const eng::RectTransform* rect = image ? eng::RectTransform::of(image) : nullptr;
    if (!rect) return MainMenuAds::kMaxPictureSide;
    const eng::RectF r = rect->screenRect();
    const int side = static_cast<int>(std::ceil(std::max(r.w, r.h)));
    return std::clamp(side, 1, MainMenuAds::kMaxPictureSide);
}

} // namespace

void MainMenuAds::start()
{
    // Bonus rows are checked first, so a menu without them does not use up the one first start
    // that makes every tile a bonus.
    if (!listBous.empty() && eng::Prefs::getInt(kFirstStartPreference, 0) == 0) {
        eng::Prefs::setInt(kFirstStartPreference, 1);
        isFullBonus = true;
    }
}

void MainMenuAds::update()
{
    if (loaded) return;
    const float now = eng::Time::timeSinceLevelLoad();
    if (now < static_cast<float>(time)) return;
    time = static_cast<int>(now) + 1;
    if (LoadListAds::isListAppLoaded) LoadAppsToUI();
}

void MainMenuAds::LoadAppsToUI()
{
    LoadListAds* loader = LoadListAds::instane.get();
    // Leaves loaded false, so update() tries again a second later.
    if (!loader || !loader->Appdata || loader->Appdata->listApp.empty()) return;
    loaded = true;
    const std::vector<App>& apps = loader->Appdata->listApp;
    const int tiles = static_cast<int>(listApp.size());
    // -1 matches no tile, so without bonus rows the pick from listBous is not reached; start()
    // sets isFullBonus only when rows exist.
    int b = listBous.empty() ? -1 : eng::Random::range(0, tiles);
    for (int t = 0; t < tiles; ++t) {
        eng::GameObject* tile = listApp[static_cast<std::size_t>(t)].get();
        if (!tile) continue;
        // Each tile passed has an even chance of cancelling the bonus for itself and the tiles
        // after it. A bonus placed on tile 2 must survive three draws, a chance of 1 in 8, so
        // early tiles get it more often.
        if (isFullBonus)
            b = t;
        else if (eng::Random::range(0, 2) == 0)
            b = -1;
        eng::GameObject* image = tile->find("Image");
        eng::GameObject* text = tile->find("Text");
        auto* button = tile->getComponent<eng::Button>();
        eng::Animator* anim = image ? image->getComponent<eng::Animator>() : nullptr;
        eng::Ref<eng::GameObject> tileRef = tile;
        if (t == b) {
            const Bonus& row = listBous[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(listBous.size())))];
            // range() leaves out its upper bound, as the index picks need, so a row from 2 to 5
            // gives 2, 3 or 4.
            const int n = eng::Random::range(row.MinBonus, row.MaxBonus);
            if (image) image->setActive(true);
            startRoutine(bonusReveal(tileRef, row.img));
            if (button) {
                button->onClick().removeAllListeners();
                eng::Ref<MainMenuAds> self = this;
                eng::Ref<eng::Animator> animRef = anim;
                const std::string name = row.name;
                button->onClick().addListener([self, tileRef, animRef, name, n] {
                    if (self) self->onItemClick(tileRef.get(), "", animRef.get(), self->TYPE_BONUS, name, n);
                });
            }
            if (text) {
                text->setActive(false);
                if (auto* label = text->getComponent<eng::Text>()) label->setText("X" + std::to_string(n) + " " + row.name);
            }
            continue;
        }
        // Apps go by tile index, so a bonus tile uses up its app's turn. With 6 tiles, 4 apps and
        // a bonus on tile 1, apps 0, 2 and 3 are shown and the loop ends at tile 4.
        if (t >= static_cast<int>(apps.size())) break;
        const App& app = apps[static_cast<std::size_t>(t)];
        tile->setActive(true);
        // onEnable() reads the app back from this item to load the picture again.
        if (auto* item = tile->getComponent<appaditem>()) item->setApp(app);
        if (image) image->setActive(true);
        startRoutine(loadPicture(tileRef, app.icon, isShowAppName));
        if (button) {
            button->onClick().removeAllListeners();
            eng::Ref<MainMenuAds> self = this;
            eng::Ref<eng::Animator> animRef = anim;
            const std::string package = app.package;
            button->onClick().addListener([self, tileRef, animRef, package] {
                if (self) self->onItemClick(tileRef.get(), package, animRef.get(), self->TYPE_ADS, "", 0);
            });
        }
        if (text) {
            // Hidden until loadPicture() shows it a second after the picture.
            text->setActive(false);
            if (auto* label = text->getComponent<eng::Text>()) label->setText(app.name);
        }
    }
}

void MainMenuAds::onEnable()
{
    if (!loaded || !LoadListAds::isListAppLoaded) return;
    for (const eng::Ref<eng::GameObject>& tileRef : listApp) {
        eng::GameObject* tile = tileRef.get();
        if (!tile) continue;
        auto* item = tile->getComponent<appaditem>();
        // Bonus tiles were given no app here and are passed over, as are tiles whose animation is
        // done; the rest fetch their picture again.
        if (!item || !item->getApp() || item->animDone) continue;
        play(tile);
        if (eng::GameObject* image = tile->find("Image")) image->setActive(true);
        startRoutine(loadPicture(tileRef, item->getApp()->icon, isShowAppName));
        if (eng::GameObject* text = tile->find("Text")) text->setActive(false);
    }
}

eng::Routine MainMenuAds::loadPicture(eng::Ref<eng::GameObject> holder, std::string url, bool showName)
{
    // Measured before the request, which needs the size; a holder already gone falls back to the
    // maximum.
    const int side = holder ? drawnSide(holder->find("Image")) : kMaxPictureSide;
    eng::HttpRequest request = eng::HttpClient::current().getImage(url, side);
    auto finished = [&request] { return request.isDone(); };
    co_await eng::waitUntil(finished);
    if (!request.succeeded() || request.image().empty()) {
        eng::Log::info("App picture not loaded: " + request.error());
        // The picture the tile holds until then is the bonus tiles' gift: an app tile showing
        // it would promise a bonus and open a store page. Its picture stays hidden instead
        // (the name is not shown yet).
        if (eng::GameObject* image = holder ? holder->find("Image") : nullptr) image->setActive(false);
        co_return;
    }
    if (!holder) co_return;
    play(holder.get());
    setPicture(holder->find("Image"), eng::Texture::fromImage(request.image()));
    if (!showName) co_return;
    co_await eng::waitSeconds(1.0);
    // The tile may have been destroyed during the wait, so the Ref is tested again after each one.
    if (!holder) co_return;
    if (eng::GameObject* text = holder->find("Text")) {
        text->setActive(true);
        play(text);
    }
}

eng::Routine MainMenuAds::bonusReveal(eng::Ref<eng::GameObject> tile, const eng::Sprite* picture)
{
    co_await eng::waitSeconds(0.5);
    if (!tile) co_return;
    play(tile.get());
    setPicture(tile->find("Image"), picture ? picture->texture() : nullptr);
    co_await eng::waitSeconds(1.0);
    if (!tile) co_return;
    if (eng::GameObject* text = tile->find("Text")) text->setActive(true);
}

void MainMenuAds::onItemClick(eng::GameObject* item, std::string package, eng::Animator* anim, int type,
                              std::string bonusName, int bonusNumber)
{
    (void)bonusName;
    (void)bonusNumber;
    if (anim) anim->play(kAnimState);
    // A bonus tile can be tapped once; an app tile keeps its listener and can open the store
    // again.
    if (type != TYPE_ADS && item)
        if (auto* button = item->getComponent<eng::Button>()) button->onClick().removeAllListeners();
    startRoutine(clickLater(item, std::move(package), type));
}

eng::Routine MainMenuAds::clickLater(eng::Ref<eng::GameObject> tile, std::string package, int type)
{
    co_await eng::waitSeconds(0.5);
    // The store needs no tile, so it opens even if the tile has gone in the half second; the bonus
    // swap does need one.
    if (type == TYPE_ADS) {
        LoadListAds::openStore(package);
        co_return;
    }
    if (!tile) co_return;
    const eng::TexturePtr picture = taked ? taked->texture() : nullptr;
    for (eng::RawImage* raw : tile->getComponentsInChildren<eng::RawImage>(true))
        if (raw->gameObject()->name() == "Image") setPicture(raw->gameObject(), picture);
}
