// The records of the City scene's sites: only the kinds that earn through machines take a
// manager (an older save's manager for any other kind is ignored); every kind's description,
// short description, output heading and skill label are texts of their own in every
// language, not its name again; at its highest level every kind's upgrade dialog shows plain
// amounts and no build time, price or button.
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class KindRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics)); }
    void TearDown() override
    {
        eng::Localization::current().setLanguage("en");
        buildingstest::resetStatics();
    }
    std::vector<BuildingBean*> records() { return host.scene().findObjectsOfType<BuildingBean>(true); }

    eng::TestHost host;
};

TEST_F(KindRecordsTest, OnlyTheMachineKindsTakeAManager)
{
    // A save from before: a manager "hired" for a house and for the bank.
    apptest::startCity(host);
    eng::SaveFile::save("House1Manager", 2);
    eng::SaveFile::save("Bank1Manager", 3);
    apptest::quitForRestart(host, buildingstest::resetStatics);
    apptest::startCity(host);

    const std::set<std::string> managed = {"Bank",           "SuperMarket",       "School",           "SailboatFactory",
                                           "TrawlerFactory", "CruiseShipFactory", "CargoShipFactory", "CarFactory"};
    int without = 0;
    for (BuildingBean* bean : records()) {
        const std::string tag = bean->gameObject()->tag();
        SCOPED_TRACE(bean->idBuilding);
        if (bean->idBuilding == "Bank1") {
            EXPECT_EQ(bean->managerID, 3);
        } else if (managed.count(tag)) {
            EXPECT_EQ(bean->managerID, BuildingBean::kNoManager);
        } else {
            EXPECT_EQ(bean->managerID, BuildingBean::kTakesNoManager);
            ++without;
        }
    }
    // The hall, the power plant, the park and the 42 sites of the other kinds.
    EXPECT_EQ(without, 45);
}

TEST_F(KindRecordsTest, EveryKindHasTextsOfItsOwnInEveryLanguage)
{
    apptest::startCity(host);
    std::map<std::string, BuildingBean*> byTag;
    for (BuildingBean* bean : records()) byTag.emplace(bean->gameObject()->tag(), bean);
    ASSERT_EQ(byTag.size(), 22u);

    for (const eng::Language& language : eng::Localization::current().languages()) {
        ASSERT_TRUE(eng::Localization::current().setLanguage(language.code));
        const eng::Localization& words = eng::Localization::current();
        std::set<std::string> descriptions;
        for (const auto& [tag, bean] : byTag) {
            SCOPED_TRACE(language.code + " " + tag);
            const std::string name = words.text(bean->nameOfBuildingID);
            const std::string description = words.text(bean->descriptionID);
            EXPECT_FALSE(name.empty());
            EXPECT_FALSE(words.text(bean->descriptionShortID).empty());
            EXPECT_FALSE(words.text(bean->outputTitleID).empty());
            EXPECT_NE(description, name);
            EXPECT_NE(words.text(bean->descriptionShortID), name);
            EXPECT_NE(words.text(bean->outputTitleID), name);
            EXPECT_TRUE(descriptions.insert(description).second) << "the same description as another kind";
        }
    }
    // The kinds whose vehicles stay out label their seconds by where they go.
    for (const char* tag : {"House", "HouseResident", "School", "Bank", "SuperMarket", "CarFactory"})
        EXPECT_EQ(byTag.at(tag)->descriptionSkillID, WordIDs::CarTimeOnRoad) << tag;
    for (const char* tag : {"SailboatFactory", "TrawlerFactory", "CruiseShipFactory", "CargoShipFactory"})
        EXPECT_EQ(byTag.at(tag)->descriptionSkillID, WordIDs::ShipTimeAtSea) << tag;
}

// The building list's short text says what a kind gives: the kinds that pay coin alone read
// as coin (the coffee shop, which serves coffee for coin, read "Happiness"), and no kind, none
// of which makes happiness, is described as making it.
TEST_F(KindRecordsTest, TheListSaysWhatAKindPaysInEveryLanguage)
{
    apptest::startCity(host);
    host.frames(2);
    std::map<std::string, BuildingBean*> byTag;
    for (BuildingBean* bean : records()) byTag.emplace(bean->gameObject()->tag(), bean);
    const std::vector<std::string> coinOnly = {"Coffee", "Hotel", "Park", "Wonder"};
    for (const std::string& tag : coinOnly) {
        ASSERT_TRUE(byTag.count(tag)) << tag;
        ASSERT_FALSE(byTag.at(tag)->listUnlock.empty()) << tag;
        for (const BuildingBean::Items& out : byTag.at(tag)->listUnlock.back().listOutput)
            EXPECT_EQ(out.item, GameItem::coin) << tag << " pays more than coin";
    }
    for (const eng::Language& language : eng::Localization::current().languages()) {
        ASSERT_TRUE(eng::Localization::current().setLanguage(language.code));
        const eng::Localization& words = eng::Localization::current();
        for (const std::string& tag : coinOnly)
            EXPECT_EQ(words.text(byTag.at(tag)->descriptionShortID), words.text(WordIDs::ShortCoin))
                << language.code << " " << tag;
        for (const auto& [tag, bean] : byTag)
            EXPECT_EQ(words.text(bean->descriptionShortID).find(words.text(WordIDs::ShortHappy)), std::string::npos)
                << language.code << " " << tag;
    }
}

TEST_F(KindRecordsTest, EveryKindAtItsHighestLevelShowsItsLastLevel)
{
    apptest::startCity(host);
    host.frames(2);
    DialogUpgrade& dialog = *PlayerManager::instane->dialogUpgrade.get();
    std::set<std::string> tags;
    for (BuildingBean* bean : records()) {
        if (!tags.insert(bean->gameObject()->tag()).second) continue;
        SCOPED_TRACE(bean->idBuilding);
        ASSERT_GT(bean->highestLevel(), 0);
        bean->level = bean->highestLevel();
        dialog.show(*bean);
        host.frame();
        ASSERT_TRUE(dialog.gameObject()->activeSelf());
        EXPECT_TRUE(dialog.maxPanel->activeInHierarchy());
        EXPECT_FALSE(dialog.upgradePanel->activeInHierarchy());
        EXPECT_FALSE(dialog.timeUpgradeTxt->gameObject()->activeInHierarchy());
        EXPECT_FALSE(dialog.buttonTxt->gameObject()->activeInHierarchy());
        int rows = 0;
        for (eng::Text* text : dialog.outputPanel->getComponentsInChildren<eng::Text>()) {
            if (text->gameObject()->isDestroying()) continue;
            ++rows;
            EXPECT_EQ(text->text().find("<color"), std::string::npos) << text->text();
            EXPECT_EQ(text->text().find('+'), std::string::npos) << text->text();
        }
        EXPECT_GT(rows, 0);
        host.advance(0.5);
        dialog.onClose();
        host.frame();
    }
    EXPECT_EQ(tags.size(), 22u);
}

} // namespace
