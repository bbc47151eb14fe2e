// Offline earnings played by the program: a scripted run builds the hall's next level, a lumber
// camp, a farm and an oil pump by taps, goes away for an hour and comes back; the dialog shows
// its rows (checked on the screenshot) and its claim credits exactly the doubled rows (checked
// in the report against the same run without the claim).
#include "economy/TutorialHud.h"

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SaveFile.h"
#include "platform/headless/TestHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each step is timed after the one before it has settled: the building list pans the camera
// to the site, the upgrade dialog opens after its guard, constructions end (hall 10 s, camp
// and farm 6 s, pump 10 s) before the hour away, and no finished construction moves the
// camera while a site is being tapped.
const char* const kBuildByTaps = R"(# The hall to level 2, which opens the farm.
at 1 tap HUD/BtnBuilding
at 2 tap HUD/DialogBuilding/grid/CityHall
at 3.5 tap HUD/DialogBuilding/ButtonClose
at 5 tap City/Buildings/1/CityHall
at 5.5 tap HUD/DialogUpgrade/Panel/ButtonUpgrade
# The lumber camp.
at 6.5 tap HUD/BtnBuilding
at 7.5 tap HUD/DialogBuilding/grid/Lumber
at 9 tap HUD/DialogBuilding/ButtonClose
at 10.5 tap City/Buildings/1/Lumber1
at 11 tap HUD/DialogUpgrade/Panel/ButtonUpgrade
# The hall's level-up dialog, closed; its tour of the level's four buildings takes 8 s.
at 16.5 tap HUD/DialogLevelUp/Panel/ButtonClose
# The farm.
at 26 tap HUD/BtnBuilding
at 27 tap HUD/DialogBuilding/grid/Farming
at 28.5 tap HUD/DialogBuilding/ButtonClose
at 30 tap City/Buildings/2/Farming1
at 30.5 tap HUD/DialogUpgrade/Panel/ButtonUpgrade
# The oil pump, once the camera has shown the finished farm; the list scrolled down to it.
at 39 tap HUD/BtnBuilding
at 39.8 wheel -6 150 700
at 40 tap HUD/DialogBuilding/grid/OilPumb
at 41.5 tap HUD/DialogBuilding/ButtonClose
at 43 tap City/Buildings/1/OilPumb1
at 43.5 tap HUD/DialogUpgrade/Panel/ButtonUpgrade
# An hour away.
at 58 pause
at 58 advance-wall 3600
at 58 resume
)";
const char* const kClaim = "at 61 tap HUD/DialogOffline/Frame/Panel/ButtonX2\n";
const char* const kEnd = "at 68 quit\n";

// What the rows pay per cycle at level 1: the camp's 8 wood, the farm's 4 food; an hour away
// is paid for 60 cycles' worth, shown doubled.
constexpr int kMinutes = 60;
constexpr int kWoodRow = 2 * 8 * kMinutes;
constexpr int kFoodRow = 2 * 4 * kMinutes;

int runProgram(const std::string& args)
{
    const std::string cmd = std::string(HALLSTEAD_EXE) + " " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Pixel {
    int r = 0, g = 0, b = 0;
};

class Picture {
public:
    explicit Picture(const fs::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture()
    {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Pixel at(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

bool near(Pixel p, int r, int g, int b, int tolerance = 12)
{
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class OfflineEarningsRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        dir = fs::temp_directory_path() /
              ("hallstead-offline-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A returning player's save: coin and wood enough for the four constructions, and the
    // first-run tutorial finished (all its steps seen).
    void seed(const fs::path& data)
    {
        eng::TestHost host(data.string());
        eng::SaveFile::save<int>("coin", 20000);
        eng::SaveFile::save<int>("wood", 200);
        eng::Prefs::setInt("DialogTutorial", TutorialHud::kStepCount);
        host.shutdown();
    }
    nlohmann::json run(const std::string& name, const std::string& steps)
    {
        const fs::path data = dir / name;
        seed(data);
        const fs::path script = dir / (name + ".txt");
        std::ofstream(script) << steps;
        const fs::path report = dir / (name + ".json");
        const std::string args = "--headless --seconds 73 --seed 5 --data-dir " + data.string() + " --script " +
                                 script.string() + " --report " + report.string();
        EXPECT_EQ(runProgram(args), 0) << name;
        return nlohmann::json::parse(readFile(report), nullptr, false);
    }
    static int levelOf(const nlohmann::json& report, const std::string& id)
    {
        for (const auto& b : report["buildings"])
            if (b["id"] == id) return b["level"].get<int>();
        return -99;
    }

    fs::path dir;
};

} // namespace

TEST_F(OfflineEarningsRunTest, AnHourAwayShowsTheRowsAndTheClaimCreditsThemDoubled)
{
    const std::string shot = (dir / "offline.png").string();
    const nlohmann::json left =
        run("left", std::string(kBuildByTaps) + "at 60 screenshot " + shot + "\n" + kEnd);
    const nlohmann::json claimed = run("claimed", std::string(kBuildByTaps) + kClaim + kEnd);
    ASSERT_FALSE(left.is_discarded());
    ASSERT_FALSE(claimed.is_discarded());

    // Built by taps.
    EXPECT_EQ(claimed["hallLevel"], 2);
    for (const char* id : {"Lumber1", "Farming1", "OilPumb1"}) EXPECT_EQ(levelOf(claimed, id), 1) << id;
    EXPECT_TRUE(claimed["constructions"].empty());

    // The same run without the claim is the same town but for the doubled rows: wood and food,
    // nothing for the oil pump and no coin.
    EXPECT_EQ(claimed["stocks"]["wood"].get<int>() - left["stocks"]["wood"].get<int>(), 2 * kWoodRow);
    EXPECT_EQ(claimed["stocks"]["food"].get<int>() - left["stocks"]["food"].get<int>(), 2 * kFoodRow);
    for (const char* item : {"coin", "oil", "stone", "gold", "ruby", "diamond", "bolt", "woodboard"})
        EXPECT_EQ(claimed["stocks"][item], left["stocks"][item]) << item;

    // The screenshot: the dialog's night-blue header, three rows (coin and food, then wood)
    // on white cards where the fourth place shows the panel's cream, and the green claim.
    Picture picture(shot);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();
    ASSERT_EQ(picture.width(), 540);
    ASSERT_EQ(picture.height(), 960);
    const Pixel header = picture.at(70, 200);
    EXPECT_TRUE(near(header, 0x1d, 0x35, 0x57)) << header.r << "," << header.g << "," << header.b;
    constexpr int kLeft = 168, kRight = 372, kFirstRow = 497, kSecondRow = 560;
    for (auto [x, y] : {std::pair{kLeft, kFirstRow}, {kRight, kFirstRow}, {kLeft, kSecondRow}}) {
        const Pixel card = picture.at(x + 85, y);
        EXPECT_TRUE(near(card, 255, 255, 255)) << x << "," << y << ": " << card.r << "," << card.g << "," << card.b;
    }
    const Pixel empty = picture.at(kRight + 85, kSecondRow);
    EXPECT_TRUE(near(empty, 0xff, 0xf8, 0xe7)) << empty.r << "," << empty.g << "," << empty.b;
    const Pixel claim = picture.at(180, 770);
    EXPECT_TRUE(near(claim, 0x1b, 0x6b, 0x35, 20)) << claim.r << "," << claim.g << "," << claim.b;
}
