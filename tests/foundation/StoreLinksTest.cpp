// Store links per platform, the built-in app list and its dialog, and the rate dialog's steps
// with the links they open (recorded by the headless app services).
#include "foundation/ShellFixture.h"

#include "foundation/DialogApps2.h"
#include "foundation/DialogRate.h"
#include "foundation/EventNames.h"
#include "foundation/Sevice.h"
#include "foundation/TLBannerList.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Prefs.h"
#include "platform/ResourceImages.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"

#include <optional>
#include <set>

namespace {

using eng::PlatformKind;
using shell_test::ShellFixture;

// Checks which link each platform yields, then follows the dialogs that open such links by tapping
// their buttons in a headless scene. Expected links are put together from StoreSettings::current()
// and kOwn, so a changed default address does not break the comparisons. Tests that open links act
// first and then compare the recorded list as a whole. Dialog tests load a scene, show the dialog
// and let frames pass, then read the outcome from the HUD's children, the modal flag and the saved
// rated key.
constexpr const char* kOwn = eng::AppServices::kDefaultPackageIdentifier;

class StoreLinksTest : public ShellFixture {
protected:
    void tap(const std::string& path)
    {
        eng::GameObject* go = find(path);
        // A fatal assertion returns from this helper only: the test is marked as failed but
        // carries on after the call.
        ASSERT_NE(go, nullptr) << path;
        eng::TapHelper::tap(host, *go);
    }
    // Counts "ToggleListUIHideWhenShowDialog" by its integer.
    struct ToggleCounter : eng::Component {
        // Static, so tests can read it without a pointer to the component. It also outlives the
        // scene, which is why loadWithCounter empties it before the component starts listening.
        inline static std::vector<int> heard;
        void onToggle(eng::GameObject*, std::string, int value) { heard.push_back(value); }
        void onEnable() override
        {
            EventManager::StartListening(EventNames::ToggleListUIHideWhenShowDialog, this, &ToggleCounter::onToggle);
        }
        void onDisable() override
        {
            EventManager::StopListening(EventNames::ToggleListUIHideWhenShowDialog, this, &ToggleCounter::onToggle);
        }
    };
    void loadWithCounter()
    {
        ToggleCounter::heard.clear();
        load([](eng::Scene& s, eng::GameObject&) { s.createObject("Counter")->addComponent<ToggleCounter>(); });
    }
};

TEST_F(StoreLinksTest, LinksFollowThePlatformAndThePackage)
{
    StoreSettings& links = StoreSettings::current();
    struct Case {
        PlatformKind platform;
        std::optional<std::string> package;
        bool native;
        std::string expected;
    };
    // On Android an absent and an empty package both fall back to kOwn, while "com.other.app" is
    // appended to the prefix as it is. The iPhone and desktop rows expect the package to be
    // ignored. The native flag picks the app or the web form on Android and iPhone and changes
    // nothing on the desktop.
    const std::vector<Case> cases = {
        {PlatformKind::Android, std::nullopt, true, links.storeAppPagePrefix + kOwn},
        {PlatformKind::Android, std::string(), true, links.storeAppPagePrefix + kOwn},
        {PlatformKind::Android, std::string("com.other.app"), true, links.storeAppPagePrefix + "com.other.app"},
        {PlatformKind::Android, std::nullopt, false, links.storeWebPagePrefix + kOwn},
        {PlatformKind::Android, std::string("com.other.app"), false, links.storeWebPagePrefix + "com.other.app"},
        {PlatformKind::IPhone, std::nullopt, true, links.appStoreAppLink},
        {PlatformKind::IPhone, std::string("com.other.app"), true, links.appStoreAppLink},
        {PlatformKind::IPhone, std::string("com.other.app"), false, links.appStoreWebPage},
        {PlatformKind::Desktop, std::string("com.other.app"), true, links.makerWebSite},
        {PlatformKind::Desktop, std::nullopt, false, links.makerWebSite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sevice::GetAppLink(c.platform, c.package, c.native), c.expected)
            << eng::platformKindName(c.platform) << " " << c.package.value_or("(none)") << " " << c.native;

    EXPECT_EQ(Sevice::GetDevLink(PlatformKind::Android), links.storeDeveloperPage);
    EXPECT_EQ(Sevice::GetDevLink(PlatformKind::IPhone), links.appStoreDeveloperPage);
    EXPECT_EQ(Sevice::GetDevLink(PlatformKind::Desktop), links.makerWebSite);

    // Every default is an address the platform's opener takes.
    for (const std::string* url : {&links.storeAppPagePrefix, &links.storeWebPagePrefix, &links.appStoreAppLink,
                                   &links.appStoreWebPage, &links.makerWebSite, &links.storeDeveloperPage,
                                   &links.appStoreDeveloperPage, &links.privacyPage})
        EXPECT_TRUE(eng::AppServices::isOpenableUrl(*url + "x")) << *url;
}

TEST_F(StoreLinksTest, BoundActionsOpenTheRunningPlatformsLinksAndSkipEmptyOnes)
{
    services().setPlatformKind(PlatformKind::Android);
    Sevice::RateIt();
    Sevice::MoreGameClick();
    const StoreSettings& links = StoreSettings::current();
    // The whole list is compared, so order and number count too: the app page from RateIt, then
    // the developer page from MoreGameClick.
    EXPECT_EQ(services().openedUrls(),
              (std::vector<std::string>{links.storeAppPagePrefix + kOwn, links.storeDeveloperPage}));

    // Drops the two Android links, so that the empty list checked below speaks for the desktop
    // calls alone.
    services().clearRecords();
    services().setPlatformKind(PlatformKind::Desktop);
    // Both actions now resolve to an empty link, which must not reach the opener. SetUp puts the
    // default settings back for the next test.
    StoreSettings::current().makerWebSite.clear();
    Sevice::RateIt();
    Sevice::MoreGameClick();
    EXPECT_TRUE(services().openedUrls().empty());
}

TEST_F(StoreLinksTest, BuiltInListHoldsNineDistinctAppsWithTheirIcons)
{
    const std::vector<TLBannerList::Bean> apps = TLBannerList::builtInApps();
    ASSERT_EQ(apps.size(), 9u);
    // A set drops repeats, so nine ids from nine entries means that no id occurs twice.
    std::set<std::string> ids;
    for (const TLBannerList::Bean& app : apps) {
        ids.insert(app.id);
        EXPECT_FALSE(app.name.empty());
        EXPECT_TRUE(eng::ResourceImages::exists("icon/" + app.icon)) << app.icon;
        EXPECT_TRUE(eng::AppServices::isOpenableUrl(app.urlimg)) << app.urlimg;
    }
    EXPECT_EQ(ids.size(), 9u);
    // The running app is itself one of the nine, which leaves eight for the dialog to offer.
    EXPECT_EQ(ids.count(kOwn), 1u);
}

TEST_F(StoreLinksTest, MoreAppsDialogShowsTheOtherEightAndOpensTheTappedOnesPage)
{
    load();
    DialogApps2::show();
    // The second call must not stack another dialog on the first: one is counted below.
    DialogApps2::show();
    host.frames(2);
    EXPECT_EQ(countNamed(DialogApps2::kName), 1);
    // This dialog leaves the modal flag alone, unlike the rate dialog.
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    auto* apps = dialog<DialogApps2>(DialogApps2::kName);
    ASSERT_NE(apps, nullptr);
    eng::GameObject* grid = apps->grid.get();
    ASSERT_EQ(grid->childCount(), 8);
    const std::vector<TLBannerList::Bean> all = TLBannerList::builtInApps();
    for (int i = 0; i < grid->childCount(); ++i) {
        eng::GameObject* row = grid->child(i);
        // The rows leave out entry 0 of the list, so row i shows entry i + 1: row 0 shows all[1]
        // and row 7 shows all[8].
        EXPECT_EQ(row->find("Text")->getComponent<eng::Text>()->text(), all[static_cast<std::size_t>(i) + 1].name);
        const eng::Image* icon = row->find("Image")->getComponent<eng::Image>();
        ASSERT_NE(icon->sprite(), nullptr);
        EXPECT_FALSE(icon->sprite()->isPlaceholder());
    }

    // On the desktop every store link is the maker's web site; on Android the row's page.
    services().setPlatformKind(PlatformKind::Android);
    // Row 2 shows all[3], hence that id in the expected link. The platform changes while the
    // dialog is open, so the test also holds the link to being worked out at the tap and not when
    // the row was built.
    eng::TapHelper::tap(host, *grid->child(2)->find("Button"));
    services().setPlatformKind(PlatformKind::Desktop);
    eng::TapHelper::tap(host, *grid->child(0)->find("Button"));
    EXPECT_EQ(services().openedUrls(),
              (std::vector<std::string>{StoreSettings::current().storeAppPagePrefix + all[3].id,
                                        StoreSettings::current().makerWebSite}));
    // The dialog stays open until the app is paused.
    EXPECT_NE(dialog<DialogApps2>(DialogApps2::kName), nullptr);
    host.pause(true);
    host.frame();
    EXPECT_EQ(countNamed(DialogApps2::kName), 0);
}

TEST_F(StoreLinksTest, MoreAppsRowWithAMissingIconLeavesItsImageEmpty)
{
    load();
    DialogApps2::show();
    auto* apps = dialog<DialogApps2>(DialogApps2::kName);
    ASSERT_NE(apps, nullptr);
    // Has to come after show, which creates the list, and before the frames below, in which the
    // rows take their icons from it. Entry 1 is the one that row 0 shows.
    apps->tBannerList->list[1].icon = "noSuchIcon";
    host.frames(2);
    const eng::Image* first = apps->grid->child(0)->find("Image")->getComponent<eng::Image>();
    EXPECT_EQ(first->sprite(), nullptr);
    EXPECT_FALSE(first->enabled());
    // A missing icon costs the row its image but not its place in the grid.
    EXPECT_EQ(apps->grid->childCount(), 8);
    tap("DialogApps2/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(countNamed(DialogApps2::kName), 0);
}

TEST_F(StoreLinksTest, RateDialogOpensOnceAndEveryShowSetsTheModalFlag)
{
    loadWithCounter();
    DialogRate::Show();
    host.frame();
    // Cleared by hand, so that the check below proves the second Show sets the flag itself
    // although it opens no new dialog.
    SettingLoad::isShowingDialogConfirm = false;
    DialogRate::Show();
    host.frame();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(countNamed(DialogRate::kName), 1);
    // One 0 for two calls: the repeated Show does not raise the event again. Closing then adds the
    // 1.
    EXPECT_EQ(ToggleCounter::heard, std::vector<int>{0});
    tap("DialogRate/Frame/Panel/ButtonClose");
    host.frame();
    EXPECT_EQ(countNamed(DialogRate::kName), 0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(ToggleCounter::heard, (std::vector<int>{0, 1}));
    // Closing with the button is not an answer, so the key stays 0 and no link is opened.
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 0);
    EXPECT_TRUE(services().openedUrls().empty());
}

TEST_F(StoreLinksTest, RateDialogStarsLeadToTheStoreOrToFeedback)
{
    struct Case {
        int stars;
        bool opensStore;
    };
    // Three and four stars lie on either side of the border: up to three leads to feedback, from
    // four on to the store.
    for (const Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        services().clearRecords();
        services().setPlatformKind(PlatformKind::Android);
        // Reset in each pass, because the 4-star pass leaves the key at 1 and the 5-star pass has
        // to see it change from 0.
        eng::Prefs::setInt(DialogRate::kRatedKey, 0);
        // Each pass gets a new HUD root, so the feedback dialog that the 1-star pass leaves open
        // is not found by the paths of the next one.
        load();
        DialogRate::Show();
        host.frames(2);
        // A high rating closes the dialog: hold it by a handle that notices.
        const eng::Ref<DialogRate> rate = dialog<DialogRate>(DialogRate::kName);
        ASSERT_TRUE(rate);
        tap("DialogRate/Frame/Panel/panelRate/Star" + std::to_string(c.stars));
        if (c.opensStore) {
            EXPECT_FALSE(rate);
            EXPECT_EQ(services().openedUrls(),
                      std::vector<std::string>{StoreSettings::current().storeAppPagePrefix + kOwn});
            EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 1);
            EXPECT_EQ(countNamed(DialogRate::kName), 0);
            EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
            // The checks below read members through rate, which is empty once the dialog has
            // closed.
            continue;
        }
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->starNumber, c.stars);
        EXPECT_TRUE(services().openedUrls().empty());
        EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 0);
        EXPECT_FALSE(rate->panelRate->activeSelf());
        EXPECT_TRUE(rate->panelFeedback->activeSelf());
        const std::array<eng::Image*, 5> stars = {rate->star1.get(), rate->star2.get(), rate->star3.get(),
                                                  rate->star4.get(), rate->star5.get()};
        // Stars up to the tapped one carry the selected sprite: after a tap on Star3, i = 0 to 2
        // are selected and i = 3 and 4 are not.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stars[static_cast<std::size_t>(i)]->sprite(),
                      i < c.stars ? rate->star_Selected : rate->star_Unselect);
        // The panel grows from half its size over 0.3 s of real time.
        EXPECT_LT(rate->panelFeedback->transform().localScale().x, 0.75f);
        // Outlasts the 0.3 s of growth, so the scale must have settled at 1. The bound checked
        // before it, 0.75, is the halfway point between 0.5 and 1.
        host.advance(0.4);
        EXPECT_FLOAT_EQ(rate->panelFeedback->transform().localScale().x, 1.0f);
    }
}

TEST_F(StoreLinksTest, FeedbackQuickTextsAppendAndSendEndsTheAskingWithoutALink)
{
    load();
    DialogRate::Show();
    host.frames(2);
    auto* rate = dialog<DialogRate>(DialogRate::kName);
    ASSERT_NE(rate, nullptr);
    tap("DialogRate/Frame/Panel/panelRate/Star2");
    // Lets the feedback panel finish growing before its buttons are tapped.
    host.advance(0.4);
    tap("DialogRate/Frame/Panel/panelFeedback/Quick1");
    tap("DialogRate/Frame/Panel/panelFeedback/Quick3");
    const eng::Localization& texts = eng::Localization::current();
    // Each quick text is added behind its own " - ", the first one included, and the texts stand
    // in the order of the taps.
    EXPECT_EQ(rate->editText->text(),
              " - " + texts.text(WordIDs::FeedbackTooHard) + " - " + texts.text(WordIDs::FeedbackBug));
    tap("DialogRate/Frame/Panel/panelFeedback/ButtonSend");
    host.frame();
    // Sending feedback sets the same key as a high rating does, but without opening a link.
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 1);
    EXPECT_EQ(countNamed(DialogRate::kName), 0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(services().openedUrls().empty());
}

TEST_F(StoreLinksTest, HighRatingWithNoStoreLinkStillEndsTheAsking)
{
    // No platform is set here, so the test relies on the newly installed headless services taking
    // the maker's web site as their store link.
    StoreSettings::current().makerWebSite.clear();
    load();
    DialogRate::Show();
    host.frames(2);
    tap("DialogRate/Frame/Panel/panelRate/Star5");
    host.frame();
    EXPECT_TRUE(services().openedUrls().empty());
    // The rating counts as given even when there was no page to open.
    EXPECT_EQ(eng::Prefs::getInt(DialogRate::kRatedKey), 1);
    EXPECT_EQ(countNamed(DialogRate::kName), 0);
}

TEST_F(StoreLinksTest, NoHudRootNoDialogs)
{
    // Bypasses the fixture's load to get a scene with the bus but no HUD root. hud stays null, so
    // find, dialog and countNamed cannot be used here and the checks search the scene by type
    // instead.
    host.load([](eng::Scene& s) { s.createObject("EventManager")->addComponent<EventManager>(); });
    host.frame();
    DialogRate::Show();
    DialogApps2::show();
    host.frame();
    // A flag set without a dialog would stay set, as there would be no dialog to close and clear
    // it.
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(host.scene().findObjectOfType<DialogRate>(), nullptr);
    EXPECT_EQ(host.scene().findObjectOfType<DialogApps2>(), nullptr);
}

} // namespace
