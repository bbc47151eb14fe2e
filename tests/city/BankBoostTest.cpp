// The bank booster over a level-2 bank: its countdown text, the 12-s drain that puts the
// bank's machine on 2-s cycles, and the cooldown read again on each resume on a simulated wall
// clock, whose saved end holds whatever the cool-down tech is worth by then; the hint and the
// cooldown tech.
#include "buildings/ResourceTestScene.h"

#include "buildings/Bank.h"
#include "city/BankBoost.h"
#include "city/BankMachine.h"
#include "city/TrafficScene.h"

#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"

#include <gtest/gtest.h>

using namespace buildingstest;

namespace {

class BankBoostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetResourceStatics();
        // The button's ready text, in English.
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        eng::Presentation::install(town.host.engine(), {true});
    }
    void TearDown() override { resetResourceStatics(); }

    // A bank at level 2 sending real cars; configure runs before the first frame.
    BankBoost& load(const std::function<void()>& configure = {})
    {
        TrafficScene::registerTrafficTemplates();
        bank = &town.load<Bank>(2, [&] {
            TrafficScene::fillCarTemplates(*PlayerManager::instane);
            if (configure) configure();
        });
        // The booster, shown by the bank's start, starts a frame later.
        town.host.frame();
        return *bank->bankBooster->getComponent<BankBoost>();
    }
    int carsSent() const
    {
        int n = 0;
        for (const auto& e : town.changesOf("car")) n += e.param2 > 0 ? 1 : 0;
        return n;
    }
    std::string text(BankBoost& b) const { return b.timeTxt->text(); }
    void away(double seconds)
    {
        town.host.pause(true);
        town.host.clock().advanceWall(seconds);
        town.host.pause(false);
        town.host.frame();
    }

    ResourceTown town;
    Bank* bank = nullptr;
};

} // namespace

TEST(BankBoostText, MinutesFromSixtySecondsOnSecondsBelow)
{
    struct Case {
        double seconds;
        const char* want;
    };
    for (const Case& c : {Case{3599, "59m"}, Case{61, "1m"}, Case{60, "1m"}, Case{59, "59s"}, Case{1, "1s"}, Case{0, "0s"}})
        EXPECT_EQ(BankBoost::countdownText(eng::TimeSpan::fromSeconds(c.seconds)), c.want) << c.seconds;
}

TEST_F(BankBoostTest, ATapDrainsTheBarWhileTheBankSendsCarsEveryTwoSeconds)
{
    BankBoost& boost = load();
    ASSERT_TRUE(bank->bankBooster->activeSelf());
    EXPECT_TRUE(boost.activeBooster);
    EXPECT_EQ(text(boost), "Booster");
    EXPECT_FLOAT_EQ(boost.imgProgress->fillAmount(), 1.0f);
    ASSERT_NE(boost.handtut.get(), nullptr);
    EXPECT_TRUE(boost.handtut->activeSelf());
    EXPECT_EQ(carsSent(), 1);

    const eng::DateTime tapAt = eng::DateTime::now();
    boost.onClick();
    EXPECT_FALSE(boost.activeBooster);
    EXPECT_EQ(boost.handtut.get(), nullptr);
    EXPECT_EQ(eng::Prefs::getInt(BankBoost::kHintKey, 0), 1);
    EXPECT_EQ((eng::SaveFile::load(BankBoost::kReadyKey, eng::DateTime{}) - tapAt).totalSeconds(), 3600.0);
    EXPECT_TRUE(boost.effect->isPlaying());
    town.host.advance(1.1);
    EXPECT_EQ(text(boost), "59m");
    // A tap while cooling does nothing.
    boost.onClick();
    EXPECT_EQ((eng::SaveFile::load(BankBoost::kReadyKey, eng::DateTime{}) - tapAt).totalSeconds(), 3600.0);

    // The run: 2-s cycles for 13.2 s, a car at the end of each, while the bar drains in 12 s.
    town.host.advance(5.0);
    EXPECT_NEAR(boost.imgProgress->fillAmount(), 1.0f - 6.1f / 12.0f, 0.02f);
    town.host.advance(6.1);
    EXPECT_LT(boost.imgProgress->fillAmount(), 0.01f);
    EXPECT_FALSE(boost.effect->isPlaying());
    town.host.advance(3.0);
    EXPECT_GE(carsSent(), 1 + 6);
    EXPECT_FALSE(bank->bankMachine->isBooster);
    // Then the level's own 29.7-s cycle again.
    const int afterRun = carsSent();
    town.host.advance(20.0);
    EXPECT_LE(carsSent(), afterRun + 1);
    EXPECT_GT(boost.imgProgress->fillAmount(), 0.0f);
    EXPECT_LT(boost.imgProgress->fillAmount(), 0.02f);
}

TEST_F(BankBoostTest, TheCooldownIsReadAgainOnEachResume)
{
    BankBoost& boost = load();
    boost.onClick();
    town.host.advance(13.5);
    // Away 50 min: about 10 min left; the bar continues from where the cooldown stands.
    away(3000.0);
    EXPECT_FALSE(boost.activeBooster);
    EXPECT_NEAR(boost.travelTime_Total.totalSeconds(), 600.0 - 14.0, 1.5);
    EXPECT_NEAR(boost.imgProgress->fillAmount(), 1.0f - 586.0f / 3600.0f, 0.01f);
    town.host.advance(1.1);
    EXPECT_EQ(text(boost), "9m");
    // Back after the ready time: ready at once.
    away(700.0);
    EXPECT_TRUE(boost.activeBooster);
    EXPECT_EQ(text(boost), "Booster");
    EXPECT_FLOAT_EQ(boost.imgProgress->fillAmount(), 1.0f);

    // The saved end holds: a cool-down tech bought after the tap shortens the next wait, not
    // the one running.
    boost.onClick();
    ResourceTown::setTech(8, 20.0f);
    ASSERT_EQ(boost.cooldownSeconds(), 2400);
    away(60.0);
    EXPECT_FALSE(boost.activeBooster);
    EXPECT_NEAR(boost.travelTime_Total.totalSeconds(), 3540.0, 1.5);
    EXPECT_GE(boost.imgProgress->fillAmount(), 0.0f);
    town.host.advance(1.1);
    EXPECT_EQ(text(boost), "58m");
}

TEST_F(BankBoostTest, TheCooldownTechAndAnAnsweredHint)
{
    BankBoost& boost = load([] {
        ResourceTown::setTech(8, 5.0f);
        eng::Prefs::setInt(BankBoost::kHintKey, 3);
    });
    EXPECT_EQ(boost.cooldownSeconds(), 3600 - 300);
    EXPECT_EQ(boost.handtut.get(), nullptr);
    const eng::DateTime tapAt = eng::DateTime::now();
    boost.onClick();
    EXPECT_EQ(eng::Prefs::getInt(BankBoost::kHintKey, 0), 3);
    EXPECT_EQ((eng::SaveFile::load(BankBoost::kReadyKey, eng::DateTime{}) - tapAt).totalSeconds(), 3300.0);
}

TEST_F(BankBoostTest, TheBoosterShowsFromBankLevelTwo)
{
    resetResourceStatics();
    ResourceTown t;
    Bank& first = t.load<Bank>(1);
    EXPECT_FALSE(first.bankBooster->activeSelf());
    first.buildingBean->level = 2;
    first.BuildingUpgrade(nullptr, "", 0);
    EXPECT_TRUE(first.bankBooster->activeSelf());
}

TEST_F(BankBoostTest, AResumeDuringTheDrainLeavesOneBarRunning)
{
    BankBoost& boost = load();
    boost.onClick();
    town.host.advance(3.0);
    // Back after 10 min: the cooldown's bar alone runs on; the cut-off drain neither empties
    // it nor starts a second fill when its 12 s would have ended.
    away(600.0);
    const float resumed = boost.imgProgress->fillAmount();
    EXPECT_NEAR(resumed, 603.0f / 3600.0f, 0.01f);
    EXPECT_FALSE(boost.effect->isPlaying());
    town.host.advance(15.0);
    EXPECT_GT(boost.imgProgress->fillAmount(), resumed);
    EXPECT_NEAR(boost.imgProgress->fillAmount(), 618.0f / 3600.0f, 0.01f);
}
