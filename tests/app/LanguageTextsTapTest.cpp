// Every text a player reads speaks the language picked from the HUD: in a grown town the player
// picks each of the six other languages by taps, opens every dialog the HUD and the buildings
// lead to (and the toasts, countdowns and the exit question they bring), and no English word is
// left in any text on screen. Proper names (managers, players of the rank list, maps, apps,
// languages) and the few fixed texts of the game stay as they are.
#include "GrownTownStage.h"

#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/TLBannerList.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kLangDir = HALLSTEAD_DATA_DIR "/lang";

// Texts the game keeps in English in every language (none today; the list stays for proper names).
const std::vector<std::string> kFixedTexts = {};

// The words of a text, lower case, without rich-text tags; letters of the Latin alphabet only.
std::vector<std::string> latinWords(std::string text)
{
    for (const std::string& fixed : kFixedTexts)
        for (std::size_t at = text.find(fixed); at != std::string::npos; at = text.find(fixed))
            text.erase(at, fixed.size());
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    std::vector<std::string> words;
    std::string word;
    for (char c : plain + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 2) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

std::set<std::string> vocabulary(const std::string& code)
{
    std::set<std::string> words;
    const eng::JsonDocument doc = eng::Json::parseFile(kLangDir + "/" + code + ".json");
    for (const auto& [id, text] : doc.root.items())
        for (const std::string& w : latinWords(text.get<std::string>())) words.insert(w);
    return words;
}

// The dialogs of the shell and the side features whose rows are proper names.
bool isProperName(const eng::GameObject& go)
{
    const std::string name = go.name();
    std::string path;
    for (const eng::GameObject* g = &go; g; g = g->parent()) path = g->name() + "/" + path;
    if (path.find("DialogLanguage/") != std::string::npos && name == "text") return true;
    if (name == "Name" && (path.find("DialogRankList/") != std::string::npos || path.find("DialogMap/") != std::string::npos ||
                           path.find("DialogApps2/") != std::string::npos))
        return true;
    // A manager's name on a manager row.
    return name == "name" && (path.find("itemManager/") != std::string::npos || path.find("ManagerRow/") != std::string::npos);
}

class LanguageTextsTapTest : public grownstage::GrownTownTest {
protected:
    void prepareSave() override
    {
        for (const auto& [id, level] : std::map<std::string, int>{{"House1", 3},       {"Bank1", 5},       {"SuperMarket", 3},
                                                                   {"CarFactory", 2},   {"OilPumb1", 2},    {"School1", 2},
                                                                   {"PowerPlant", 4},   {"SailboatFactory1", 2}})
            eng::SaveFile::save<int>(id, level);
    }
    void TearDown() override
    {
        eng::Localization::current().setLanguage("en");
        GrownTownTest::TearDown();
    }

    eng::GameObject* hud(const std::string& path)
    {
        eng::GameObject* go = host.scene().find("HUD/" + path);
        return go && !go->isDestroying() && go->activeInHierarchy() ? go : nullptr;
    }
    void tap(eng::GameObject* go, const std::string& what)
    {
        ASSERT_NE(go, nullptr) << what;
        eng::TapHelper::tap(host, *go);
        host.advance(0.6);
    }
    void tapHud(const std::string& path) { tap(hud(path), path); }
    void tapSite(const std::string& path)
    {
        eng::GameObject* go = host.scene().find("City/Buildings/" + path);
        ASSERT_NE(go, nullptr) << path;
        // The camera first brings the site to the middle, as the building list would.
        host.scene().find("CameraTarget")->transform().setPosition(go->transform().position());
        host.advance(1.5);
        tap(go, path);
    }

    // Every text shown anywhere: the HUD, the dialogs, the texts over the town.
    void check(const std::string& where)
    {
        if (!checking_) return;
        for (eng::Text* text : host.scene().findObjectsOfType<eng::Text>()) {
            eng::GameObject* go = text->gameObject();
            if (!go->activeInHierarchy() || go->isDestroying() || text->text().empty() || isProperName(*go)) continue;
            for (const std::string& word : latinWords(text->text())) {
                if (names_.count(word)) continue;
                const bool english = code == "ru" ? true : english_.count(word) > 0 && own_.count(word) == 0;
                if (english && reported_.insert(go->name() + ": " + text->text()).second)
                    ADD_FAILURE() << code << ", " << where << ": " << go->name() << " reads \"" << text->text() << "\"";
                if (english) break;
            }
        }
    }
    void pickLanguage(const std::string& languageCode)
    {
        // The game's own name and the names of the maker's other apps are names in every language.
        names_ = {"hallstead"};
        for (const TLBannerList::Bean& app : TLBannerList::builtInApps())
            for (const std::string& w : latinWords(app.name)) names_.insert(w);
        code = languageCode;
        own_ = vocabulary(code);
        english_ = vocabulary("en");
        std::string name;
        for (const eng::Language& l : eng::Localization::current().languages())
            if (l.code == code) name = l.name;
        tapHud("BtnLanguage");
        tapHud("DialogLanguage/Frame/Panel/grid/" + name);
        ASSERT_EQ(eng::Localization::current().currentCode(), code);
        check("language dialog");
        tapHud("DialogLanguage/Frame/Panel/ButtonClose");
    }
    // Opens with a tap, reads every text, closes with a tap.
    // A balloon or plane the taps happened to hit opens its reward: read and claim it.
    void claimStrayReward()
    {
        if (!hud("DialogVideoItemRewand")) return;
        check("sky reward");
        tapHud("DialogVideoItemRewand/Panel/ButtonClaim");
        host.advance(1.0);
    }
    void visit(const std::string& button, const std::string& close, const std::function<void()>& inside = {})
    {
        SCOPED_TRACE(button);
        claimStrayReward();
        tapHud(button);
        host.advance(0.5);
        check(button);
        if (inside) inside();
        if (eng::GameObject* go = hud(close)) tap(go, close);
        host.advance(0.5);
    }
    void visitSite(const std::string& path, const std::function<void()>& inside = {})
    {
        SCOPED_TRACE(path);
        claimStrayReward();
        tapSite(path);
        host.advance(0.5);
        check(path);
        if (inside) inside();
        if (eng::GameObject* close = hud("DialogUpgrade/Panel/ButtonClose")) tap(close, "upgrade close");
        if (eng::GameObject* close = hud("DialogSuperMarket/Panel/ButtonClose")) tap(close, "orders close");
        host.advance(0.5);
    }

    void playEverything()
    {
        check("the town");
        visit("BtnMap", "DialogMap/Frame/Panel/ButtonClose");
        {
            // The rate dialog from the test panel, which is the developer's and stays in English:
            // it is put away under the dialog before the texts are read.
            SCOPED_TRACE("rate");
            claimStrayReward();
            tapHud("BtnTestPanel");
            tapHud("TestPanel/Panel/BtnRate");
            host.scene().find("HUD/TestPanel")->setActive(false);
            check("rate");
            tapHud("DialogRate/Frame/Panel/panelRate/Star3");
            check("feedback");
            if (eng::GameObject* go = hud("DialogRate/Frame/Panel/ButtonClose")) tap(go, "rate close");
        }
        visit("BtnBoost", "DialogBoost/Panel/ButtonClose", [this] {
            tapHud("DialogBoost/Panel/ButtonActivate");
            host.advance(1.2);
            check("boost activated");
        });
        check("boost running");
        // Each language gets its own free spin.
        eng::SaveFile::deleteKey("FreeAdComing");
        visit("BtnShop", "DialogShop/Panel/ButtonClose", [this] {
            tapHud("DialogShop/Panel/Packcoin/ButtonBuy");
            check("pack bought");
            if (eng::GameObject* spin = hud("DialogShop/Panel/FreeShop/ButtonSpin")) {
                tap(spin, "spin");
                host.advance(5.0);
                check("wheel");
                tapHud("DialogRandomItem/Panel/Panel2/ButtonX1");
                host.advance(3.0);
                check("after the spin");
            }
        });
        visit("BtnRank", "DialogRankList/Panel/ButtonClose");
        visit("BtnPause", "DialogSetting/Frame/Panel/ButtonClose", [this] {
            tapHud("DialogSetting/Frame/Panel/ButtonMoreApps");
            host.advance(0.5);
            check("more apps");
            tapHud("DialogApps2/Frame/Panel/ButtonClose");
        });
        visit("BtnDialogTech", "DialogTechUpgrade/Panel/ButtonClose");
        visit("BtnBuilding", "DialogBuilding/ButtonClose");
        visit("MissonPanel", "DialogUpgrade/Panel/ButtonClose");

        visitSite("1/CityHall");
        visitSite("2/House1");
        visitSite("3/Bank1", [this] {
            tapHud("DialogUpgrade/Panel/itemManager/managerButton");
            check("manager picker");
            tapHud("DialogManager/Panel/ButtonClose");
        });
        visitSite("1/OilPumb1");
        visitSite("10/School1");
        visitSite("3/CarFactory");
        visitSite("2/PowerPlant");
        visitSite("1/SailboatFactory1");
        visitSite("4/SuperMarket");
        // A site to build: its price shows, and a refusal toast when the coin is short.
        EventManager::TriggerEvent("updateItemUI", nullptr, "coin", -PlayerManager::coin);
        visitSite("2/House2", [this] {
            tapHud("DialogUpgrade/Panel/ButtonUpgrade");
            host.advance(0.3);
            check("refusal");
        });

        // The back key's exit question.
        eng::Input::injectKey(eng::KeyCode::Escape, true);
        host.frame();
        eng::Input::injectKey(eng::KeyCode::Escape, false);
        host.advance(0.6);
        check("exit question");
        if (eng::GameObject* no = hud("DialogConfirm/Panel/ButtonNo")) tap(no, "no");

        // An hour away: the offline earnings.
        host.pause(true);
        host.clock().advanceWall(3600);
        host.pause(false);
        host.advance(2.0);
        check("offline earnings");
        if (eng::GameObject* claim = hud("DialogOffline/Frame/Panel/ButtonX2")) tap(claim, "claim");
        host.advance(3.0);
        check("after the claim");
    }

    std::string code;
    std::set<std::string> english_;
    std::set<std::string> own_;
    std::set<std::string> reported_;
    std::set<std::string> names_;
    bool checking_ = true;
};

TEST_P(LanguageTextsTapTest, NoEnglishIsLeftInAnyDialogInTheSixOtherLanguages)
{
    // Everything opened once in English first: what a dialog keeps from its first showing
    // must follow the language picked later.
    checking_ = false;
    ASSERT_NO_FATAL_FAILURE(playEverything());
    checking_ = true;
    for (const char* language : {"ru", "de", "es", "fr", "it", "pt"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(pickLanguage(language));
        ASSERT_NO_FATAL_FAILURE(playEverything());
    }
}

// The hall upgraded by taps, in each language: the countdown over it, the offline earnings of
// the wait, the completion toast, the level-up dialog and the tour of the new buildings.
TEST_P(LanguageTextsTapTest, AHallUpgradeSpeaksTheLanguageFromCountdownToTour)
{
    for (const char* language : {"ru", "de", "es", "fr", "it", "pt"}) {
        SCOPED_TRACE(language);
        // Back to the level below the one that brings the hotel.
        eng::SaveFile::save<int>("CityHall", 7);
        host.quit();
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        ASSERT_NO_FATAL_FAILURE(load());
        ASSERT_NO_FATAL_FAILURE(pickLanguage(language));
        for (const auto& [item, amount] : std::map<std::string, int>{{"coin", 30000000}, {"food", 60000}, {"wood", 90000},
                                                                     {"woodboard", 20000}, {"stone", 9000}, {"bolt", 900},
                                                                     {"electric", 10}})
            EventManager::TriggerEvent("updateItemUI", nullptr, item, amount);
        ASSERT_NO_FATAL_FAILURE(visitSite("1/CityHall", [this] {
            tapHud("DialogUpgrade/Panel/ButtonUpgrade");
            ASSERT_EQ(PlayerManager::instane->dialogUpgrade->lastClick(), DialogUpgrade::ClickResult::Paid);
            host.advance(1.5);
            check("the hall's countdown");
        }));
        host.pause(true);
        host.clock().advanceWall(9001);
        host.pause(false);
        host.advance(2.0);
        check("offline earnings");
        tapHud("DialogOffline/Frame/Panel/ButtonX2");
        for (int i = 0; i < 10 && PlayerManager::hallLevel < 8; ++i) host.advance(0.5);
        ASSERT_EQ(PlayerManager::hallLevel, 8);
        ASSERT_NE(hud("DialogLevelUp"), nullptr);
        check("level-up");
        tapHud("DialogLevelUp/Panel/ButtonClose");
        for (int i = 0; i < 40 && hud("DialogTuorNew"); ++i) {
            host.advance(0.5);
            check("tour");
        }
        if (eng::GameObject* rate = hud("DialogRate/Frame/Panel/ButtonClose")) tap(rate, "rate");
    }
}

// A new player's first minute in each language: the tutorial's talk and its button.
TEST_P(LanguageTextsTapTest, TheFirstRunTutorialSpeaksTheLanguage)
{
    for (const char* language : {"ru", "de", "es", "fr", "it", "pt"}) {
        SCOPED_TRACE(language);
        ASSERT_NO_FATAL_FAILURE(pickLanguage(language));
        // A fresh town in the language kept from the pick.
        host.quit();
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        if (eng::KeyValueStore* save = eng::SaveFile::store()) save->clear();
        eng::Prefs::setInt(Tutorial::kPrefKey, 0);
        ASSERT_NO_FATAL_FAILURE(load());
        ASSERT_TRUE(Tutorial::isTutorialRunning);
        host.advance(4.0);
        ASSERT_NE(hud("DialogTutorial"), nullptr);
        check("tutorial");
        apptest::markTutorialSeen();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageTextsTapTest, ::testing::Values(grownstage::Screen{540, 960}),
                         grownstage::screenName);

} // namespace
