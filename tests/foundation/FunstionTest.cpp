// Number texts, construction-time lists, angles, the shuffle and camera centring.
#include "foundation/CameraManager.h"
#include "foundation/Funstion.h"
#include "foundation/IListExtensions.h"
#include "economy/Tutorial.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// The decimal separator is one static setting that outlives a test. It is set to a point before
// and after each test here, so the comma set by the culture test reaches neither its neighbours
// nor other suites, even when a check fails midway.
class FunstionTest : public ::testing::Test {
protected:
    void SetUp() override { Funstion::setDecimalSeparator("."); }
    void TearDown() override { Funstion::setDecimalSeparator("."); }
};

// One row per amount; the int texts are absent where the amount is no 32-bit int.
struct NumberCase {
    // A double, so that one column can hold both the full int range and amounts such as 1e15.
    double amount;
    const char* number2;
    const char* number3;
    const char* numberAuto;
    const char* number; // ChangeNumber of the amount as a float
};

TEST_F(FunstionTest, ShortNumberTable)
{
    // Neighbouring rows pin where the formats part. For 1990 ChangeNumber2 cuts to 1.9K while
    // ChangeNumber3 rounds to 2.0K, yet 12345678 gives 12.34M in ChangeNumber3, so its millions
    // are cut. ChangeNumberAuto drops the decimals of an exact million but writes 1000001 as
    // 1.00M. ChangeNumber has no B step: 1e9 stays 1000M.
    const NumberCase cases[] = {
        {-5000, "-5000", "-5000", "-5000", "-5000"},
        {-1, "-1", "-1", "-1", "-1"},
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {1000, "1.0K", "1.0K", "1K", "1K"},
        {1150, "1.1K", "1.2K", "1K", "1K"},
        {1234, "1.2K", "1.2K", "1K", "1K"},
        {1250, "1.2K", "1.3K", "1K", "1K"},
        {1500, "1.5K", "1.5K", "1K", "1K"},
        {1990, "1.9K", "2.0K", "1K", "1K"},
        {9999, "9.9K", "10.0K", "9K", "9K"},
        {12345, "12.3K", "12.3K", "12K", "12K"},
        {99999, "99.9K", "100.0K", "99K", "99K"},
        {999999, "999.9K", "1000.0K", "999K", "999K"},
        {1000000, "1.0M", "1.00M", "1M", "1M"},
        {1000001, "1.0M", "1.00M", "1.00M", "1M"},
        {1234567, "1.2M", "1.23M", "1.23M", "1M"},
        {12345678, "12.3M", "12.34M", "12.34M", "12M"},
        {999999999, "1.0B", "1.0B", "1.0B", "1000M"},
        {1e9, "1.0B", "1.0B", "1.0B", "1000M"},
        {2147483647, "2.1B", "2.1B", "2.1B", "2147M"},
        {1e12, nullptr, nullptr, nullptr, "1000000M"},
        {1e15, nullptr, nullptr, nullptr, "1E+09M"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.amount);
        // A null number2 stands for all three int texts of the row. Skipping them also avoids the
        // cast, which is undefined for a double beyond the int range.
        if (c.number2) {
            const int amount = static_cast<int>(c.amount);
            EXPECT_EQ(Funstion::ChangeNumber2(amount), c.number2);
            EXPECT_EQ(Funstion::ChangeNumber3(amount), c.number3);
            EXPECT_EQ(Funstion::ChangeNumberAuto(amount), c.numberAuto);
        }
        // The narrowing happens before the call: 999999999 has no exact float and becomes 1e9,
        // hence 1000M in that row instead of 999M.
        EXPECT_EQ(Funstion::ChangeNumber(static_cast<float>(c.amount)), c.number);
    }
}

// The general format keeps seven significant digits. 0.1f * 9 is slightly above 0.9 and the
// rounding hides it. 9999999 has seven digits and stays plain, while 12345678 has eight and turns
// to an exponent with its mantissa rounded to 1.234568. Negative zero loses its sign.
TEST_F(FunstionTest, GeneralFormatOfSmallFloats)
{
    EXPECT_EQ(Funstion::ChangeNumber(12.5f), "12.5");
    EXPECT_EQ(Funstion::ChangeNumber(0.1f * 9), "0.9");
    EXPECT_EQ(Funstion::ChangeNumber(-0.0f), "0");
    EXPECT_EQ(Funstion::formatGeneral(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(Funstion::formatGeneral(9999999.0f), "9999999");
    EXPECT_EQ(Funstion::formatGeneral(12345678.0f), "1.234568E+07");
}

// The separator must reach the shortened texts as well as the general format. 999 has no decimals,
// so it reads the same in both cultures.
TEST_F(FunstionTest, DecimalSeparatorFollowsTheCulture)
{
    Funstion::setDecimalSeparator(",");
    EXPECT_EQ(Funstion::ChangeNumber2(1234), "1,2K");
    EXPECT_EQ(Funstion::ChangeNumber3(1234567), "1,23M");
    EXPECT_EQ(Funstion::ChangeNumber(12.5f), "12,5");
    EXPECT_EQ(Funstion::ChangeNumber2(999), "999");
}

// Unlike the short formats, 1234567 gets neither a suffix nor digit grouping here.
TEST_F(FunstionTest, GetDauIsPlainDigits)
{
    EXPECT_EQ(Funstion::getDau(0), "0");
    EXPECT_EQ(Funstion::getDau(1234567), "1234567");
    EXPECT_EQ(Funstion::getDau(-42), "-42");
}

// The arguments are count, base step and group size. Each entry adds the current step to the one
// before, and the step grows by the base after every full group. With base 20 and groups of 5, the
// list climbs by 20 to 100, by 40 to 300, by 60 to 600, then by 80 to 680. A count or group size
// of zero or less gives an empty list.
TEST_F(FunstionTest, ConstructionTimeLists)
{
    EXPECT_EQ(Funstion::getListTime(16, 20, 5),
              (std::vector<int>{20, 40, 60, 80, 100, 140, 180, 220, 260, 300, 360, 420, 480, 540, 600, 680}));
    EXPECT_EQ(Funstion::getListTime(12, 10, 4), (std::vector<int>{10, 20, 30, 40, 60, 80, 100, 120, 150, 180, 210, 240}));
    EXPECT_EQ(Funstion::getListTime(1, 7, 3), (std::vector<int>{7}));
    EXPECT_TRUE(Funstion::getListTime(0, 20, 5).empty());
    EXPECT_TRUE(Funstion::getListTime(-3, 20, 5).empty());
    EXPECT_TRUE(Funstion::getListTime(10, 20, 0).empty());
    EXPECT_TRUE(Funstion::getListTime(10, 20, -2).empty());
    // An absurd table holds at the int limit instead of wrapping.
    const std::vector<int> huge = Funstion::getListTime(200, 100000000, 3);
    // Groups of 3 reach 300, 900 and 1800 million after nine entries, so the tenth would be 2200
    // million and pass the int limit. The entries after it repeat the limit, which still counts as
    // sorted; a wrapped negative value would not.
    EXPECT_EQ(huge.back(), INT_MAX);
    EXPECT_TRUE(std::is_sorted(huge.begin(), huge.end()));
}

// The result is in degrees, for the direction from the first point to the second, measured from
// the positive x axis. From (2, 0) to the origin points left, giving 180; straight down gives -90.
// Equal points have no direction and give 0.
TEST_F(FunstionTest, AngleBetweenVectors)
{
    EXPECT_FLOAT_EQ(Funstion::AngleBetweenVector2({1, 1}, {1, 1}), 0.0f);
    EXPECT_FLOAT_EQ(Funstion::AngleBetweenVector2({0, 0}, {0, -3}), -90.0f);
    EXPECT_FLOAT_EQ(Funstion::AngleBetweenVector2({0, 0}, {0, 2}), 90.0f);
    EXPECT_FLOAT_EQ(Funstion::AngleBetweenVector2({0, 0}, {5, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Funstion::AngleBetweenVector2({2, 0}, {0, 0}), 180.0f);
    EXPECT_NEAR(Funstion::AngleBetweenVector2({0, 0}, {-1, -1}), -135.0f, 1e-4f);
}

// Draws scripted values, recording each range asked for.
class ScriptedRandom : public eng::RandomSource {
public:
    std::vector<int> picks;
    std::vector<std::pair<int, int>> asked;
    // Picks are used up from the front and not checked against the range, so a test must script
    // values that fit. With none left the low bound is returned, which in the shuffle leaves the
    // item in place.
    int rangeInt(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        const int v = picks.empty() ? lo : picks.front();
        if (!picks.empty()) picks.erase(picks.begin());
        return v;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

// Position i swaps with a draw from i up to, but not including, the size. Picks 2, 3, 3 turn abcd
// into cbad, then cdab, then cdba. The last position has nothing left to swap with, so four items
// take three draws.
TEST_F(FunstionTest, ShuffleDrawsFromTheRestOfTheList)
{
    ScriptedRandom random;
    random.picks = {2, 3, 3};
    eng::Random::setSource(&random);
    std::vector<char> items = {'a', 'b', 'c', 'd'};
    IListExtensions::Shuffle(items);
    // The source is a local object, so it is taken out again before it goes out of scope.
    eng::Random::setSource(nullptr);
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_EQ(items, (std::vector<char>{'c', 'd', 'b', 'a'}));

    std::vector<int> one = {7};
    std::vector<int> none;
    IListExtensions::Shuffle(one);
    IListExtensions::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(none.empty());
}

TEST_F(FunstionTest, CentringMovesThePanTargetUnlessTheTutorialRuns)
{
    eng::TestHost host;
    eng::GameObject* pan = nullptr;
    eng::GameObject* building = nullptr;
    host.load([&](eng::Scene& scene) {
        pan = scene.createObject("Pan");
        eng::GameObject* camera = scene.createObject("Camera");
        camera->addComponent<eng::Camera>();
        camera->addComponent<eng::CameraController2D>()->addTarget(&pan->transform());
        camera->addComponent<CameraManager>();
        building = scene.createObject("Building");
        building->transform().setPosition({4, 6, 0});
    });
    host.frame();
    ASSERT_EQ(CameraManager::targetPan.get(), pan);

    Funstion::centerBuildingTarget(building->transform());
    // From the building at (4, 6) the plain call keeps x and aims 2 lower; the dialog call below
    // keeps y and aims 1.5 to the left. Both put the target at z -10.
    EXPECT_EQ(pan->transform().position(), (eng::Vec3{4, 4, -10}));
    Funstion::centerBuildingTarget_DialogBuiling(building->transform());
    EXPECT_EQ(pan->transform().position(), (eng::Vec3{2.5f, 6, -10}));

    // The flag is static, so it is cleared again before the test ends. The building moves first,
    // so a call that ignored the flag would visibly shift the target from (2.5, 6).
    Tutorial::isTutorialRunning = true;
    building->transform().setPosition({-8, 1, 0});
    Funstion::centerBuildingTarget(building->transform());
    Funstion::centerBuildingTarget_DialogBuiling(building->transform());
    Tutorial::isTutorialRunning = false;
    EXPECT_EQ(pan->transform().position(), (eng::Vec3{2.5f, 6, -10}));
}

} // namespace
