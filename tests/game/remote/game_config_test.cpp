/*
 * Checks how the game configuration is put together and how its consumers read it. Authored assets
 * supply the default record texts, remote values are laid over them, and a RemoteSetup decodes one
 * record text, falling back to its authored asset when that text cannot be used. Most tests start
 * the SDK first and add DefaultRemoteData afterwards, since the configuration is built only once
 * those defaults are found. The captured log is part of the result: failures must be reported, and
 * not repeatedly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/load_failure.h"
#include "game/remote/brennik_wrapper.h"
#include "game/remote/remote_setup.h"
#include "remote_fixture.h"

namespace game::testing {
namespace {

using GameConfigTest = RemoteTest;

// The member pointer selects which record text of the configuration belongs to the asset. The
// configuration's text, the json stored in the asset and the record decoded by a consumer are each
// compared with the asset's data written out as JSON, so a loss at any of these stages shows up
// under the record's name.
template <class T>
void ExpectConsumerSeesAuthored(const std::shared_ptr<const RemoteDataAsset<T>>& asset,
                                std::string BrennikGameConfig::*text, const char* name) {
    // A failed ASSERT leaves just this helper, so the calling test goes on to the remaining
    // records.
    ASSERT_TRUE(asset) << name;
    EXPECT_EQ(BrennikGameConfig::Current().*text, asset->Data().ToJson()) << name;
    EXPECT_EQ(asset->json, asset->Data().ToJson()) << name;
    RemoteSetup<T> consumer(text, name);
    consumer.defaultSetup = asset;
    EXPECT_EQ(consumer.CurrentSetupData().ToJson(), asset->Data().ToJson()) << name;
}

TEST_F(GameConfigTest, WithoutRemoteValuesEveryConsumerSeesItsAuthoredRecord) {
    StartSdk();
    DefaultRemoteData& defaults = AddDefaults();
    ExpectConsumerSeesAuthored(defaults.enemyPumpingSetup, &BrennikGameConfig::enemyPumping,
                               "enemyPumping");
    ExpectConsumerSeesAuthored(defaults.playerPumpingSetup, &BrennikGameConfig::playerPumping,
                               "playerPumping");
    ExpectConsumerSeesAuthored(defaults.elementGeneratorSetup, &BrennikGameConfig::elementGenerator,
                               "elementGenerator");
    ExpectConsumerSeesAuthored(defaults.enemiesListSetup, &BrennikGameConfig::enemiesList,
                               "enemiesList");
    ExpectConsumerSeesAuthored(defaults.levelSequenceSetup, &BrennikGameConfig::levelSequence,
                               "levelSequence");
    ExpectConsumerSeesAuthored(defaults.chestManagerSetup, &BrennikGameConfig::chestManager,
                               "chestManager");
    ExpectConsumerSeesAuthored(defaults.addHatsManagerSetup, &BrennikGameConfig::addHatsManager,
                               "addHatsManager");
    // Comes after all seven consumers have decoded, because a fallback to the authored record
    // would give equal data and be visible only in the log.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning) + log_.Count(engine::LogLevel::Error), 0);
}

TEST_F(GameConfigTest, ScalarDefaultsInDeclarationOrder) {
    BrennikGameConfig config;
    // Filling the first and the last of the record texts shows that each lands under its own key;
    // the five between them stay empty.
    config.enemyPumping = "E";
    config.addHatsManager = "H";
    // Compares the whole text, so a reordered, renamed or added field fails as surely as a changed
    // default.
    EXPECT_EQ(
        engine::json::ToJson(config),
        R"({"interStartLevel":2,"isHideHealthText":0,"rateStartLevel":1,"bannerStartLevel":2,)"
        R"("elementRewardStartFrom":4,"startLevelInventoryButton":2,"startLevelSkinsButton":1,)"
        R"("isCancelElementEnabled":0,"isUseElementsHud":0,"characterRadius":0,)"
        R"("elementsRadius":0.45,"isElementUnlockedWithAds":1,"isUseUnlockElementsButton":1,)"
        R"("isNewSkinBarAvailable":1,"isChestsAvailable":1,"useGreyRewardedButtons":1,)"
        R"("levelSequenceIndex":0,"enemyPumping":"E","playerPumping":"","elementGenerator":"",)"
        R"("enemiesList":"","levelSequence":"","chestManager":"","addHatsManager":"H"})");
}

TEST_F(GameConfigTest, IsBuiltOnlyOnceTheStartUpDefaultsAreFound) {
    StartSdk();
    // Twice the 0.5 s initialisation delay, so the missing defaults are the one thing still
    // holding initialisation back.
    Seconds(1.0);
    EXPECT_FALSE(BrennikWrapper::IsInitialized()) << "no DefaultRemoteData yet";
    EXPECT_EQ(BrennikGameConfig::Current().levelSequence, "");
    AddDefaults();
    // No step is needed in between: the answer changes as soon as the defaults exist.
    EXPECT_TRUE(BrennikWrapper::IsInitialized());
    RemoteSetup<LevelSequenceData> levelSequence(&BrennikGameConfig::levelSequence,
                                                 "levelSequence");
    // This consumer has no defaultSetup, so the numbers must come from the configuration's own
    // text.
    EXPECT_EQ(levelSequence.DecodeCurrent().levelsToNewElement, (std::vector<int>{3, 5}));
}

TEST_F(GameConfigTest, LevelSequenceFallbackGetsTheIndexOfTheConfigBeingBuilt) {
    StartSdkWithRemote(R"({"levelSequenceIndex": 3})");
    DefaultRemoteData& defaults = AddDefaults();
    // Without the authored asset, the text has to be obtained through the fallback.
    defaults.levelSequenceSetup.reset();
    LevelSequenceData sceneSequence;
    sceneSequence.baseCurrency = 77;
    sceneSequence.levelsToNewElement = {4};
    std::vector<int> askedIndexes;
    // The fallback hands back a pointer, so the sequence it points to has to outlive the building
    // of the configuration.
    defaults.levelSequenceFallback = [&](int index) {
        askedIndexes.push_back(index);
        return &sceneSequence;
    };
    const BrennikGameConfig& config = defaults.GameConfig();
    // The remote index is 3, yet the fallback is asked for 0: the default texts are filled in
    // while the index still has its default, and the remote 3 is applied afterwards.
    EXPECT_EQ(askedIndexes, (std::vector<int>{0})) << "remote values come after the defaults";
    EXPECT_EQ(config.levelSequence, sceneSequence.ToJson());
    EXPECT_EQ(config.levelSequenceIndex, 3);
    // Called again for its effect alone: a rebuild would ask the fallback a second time and make
    // the count 2.
    defaults.GameConfig();
    EXPECT_EQ(askedIndexes.size(), 1u) << "built once";
}

TEST_F(GameConfigTest, RemoteValuesReplaceScalarsAndRecordTexts) {
    // A record travels as a string inside the remote JSON, hence the escaped quotes. Once the
    // outer text is parsed, the value is {"baseCurrency":70}.
    StartSdkWithRemote(R"({"interStartLevel": 5, "elementsRadius": 0.6,)"
                       R"( "levelSequence": "{\"baseCurrency\":70}"})");
    AddDefaults();
    const BrennikGameConfig& config = BrennikGameConfig::Current();
    EXPECT_EQ(config.interStartLevel, 5);
    EXPECT_FLOAT_EQ(config.elementsRadius, 0.6f);
    // Not named in the remote text, so it keeps its default.
    EXPECT_EQ(config.rateStartLevel, 1);
    EXPECT_EQ(config.levelSequence, R"({"baseCurrency":70})");
    RemoteSetup<LevelSequenceData> consumer(&BrennikGameConfig::levelSequence, "levelSequence");
    consumer.defaultSetup = DefaultRemoteData::Instance()->levelSequenceSetup;
    const LevelSequenceData& record = consumer.CurrentSetupData();
    EXPECT_EQ(record.baseCurrency, 70);
    // Members the remote text lacks keep the authored values.
    EXPECT_EQ(record.currencyFailDivider, 2);
    EXPECT_EQ(record.levelsToNewElement, (std::vector<int>{3, 5}));
}

TEST_F(GameConfigTest, UndecodableRecordTextFallsBackToTheAuthoredRecordWithOneWarning) {
    // The four texts fail in different ways: no JSON at all, a string where a list belongs, a list
    // with one wrong element, and a list in place of the object. The backslashes are literal here
    // because the text is placed inside a quoted string of the outer JSON.
    for (const char* text : {"not json", R"({\"levelsToNewSkin\":\"many\"})",
                             R"({\"levelsToNewSkin\":[1,\"x\"]})", "[]"}) {
        world_ = std::make_unique<engine::World>();
        // The capture lasts for the whole test, so it is emptied to let the count of one hold for
        // each text.
        log_.Clear();
        StartSdkWithRemote(std::string(R"({"enemiesList": ")") + text + R"("})");
        DefaultRemoteData& defaults = AddDefaults();
        RemoteSetup<EnemiesListData> consumer(&BrennikGameConfig::enemiesList, "enemiesList");
        consumer.defaultSetup = defaults.enemiesListSetup;
        EXPECT_EQ(consumer.CurrentSetupData().levelsToNewSkin, (std::vector<int>{3, 4, 5})) << text;
        // The second read is there for the log: it must not add another warning.
        consumer.CurrentSetupData();
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << text;
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "enemiesList")) << text;
    }
}

TEST_F(GameConfigTest, BeforeTheConfigExistsConsumersUseTheirAuthoredRecord) {
    // Neither the SDK nor DefaultRemoteData exists in this test, so there is no configuration text
    // to decode.
    RemoteSetup<AddHatsManagerData> consumer(&BrennikGameConfig::addHatsManager, "addHatsManager");
    auto asset = std::make_shared<AddHatsManagerSetup>();
    // The value 6 is set just here, so reading it back shows that the consumer used its own asset.
    // The fallback is still logged as a warning.
    asset->data.levelsToNewHat = {6};
    consumer.defaultSetup = asset;
    EXPECT_EQ(consumer.CurrentSetupData().levelsToNewHat, (std::vector<int>{6}));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "addHatsManager"));
}

TEST_F(GameConfigTest, RemoteValueOfTheWrongKindLeavesTheDefaultsWithOneError) {
    // The first value is valid and the second is not. The whole remote text is dropped, so
    // interStartLevel stays at 2 instead of becoming 7.
    StartSdkWithRemote(R"({"interStartLevel": 7, "bannerStartLevel": "two"})");
    AddDefaults();
    const BrennikGameConfig& config = BrennikGameConfig::Current();
    EXPECT_EQ(config.interStartLevel, 2) << "no half-applied configuration";
    EXPECT_EQ(config.bannerStartLevel, 2);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "bannerStartLevel"));
}

TEST_F(GameConfigTest, UnreadableConfigFileLeavesTheDefaults) {
    // The text breaks off after a comma, so it cannot be parsed at all, and the error names the
    // file instead of a key.
    StartSdkWithRemote("{\"interStartLevel\": 7,");
    AddDefaults();
    EXPECT_EQ(BrennikGameConfig::Current().interStartLevel, 2);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "remote.json"));
}

// Without its defaults the game has no prices, bosses or pay: the run is stopped, every missing
// file named, the first first.
TEST_F(GameConfigTest, MissingAssetFileStopsTheRunNamingIt) {
    // AddDefaults would load the shipped assets, so the object is built by hand and given a
    // database rooted in the test's own folder. The asset types are registered as usual, which
    // leaves the missing files as the difference.
    auto& object = world_->CreateObjectInScene("DefaultRemoteData", world_->persistentScene());
    auto& defaults = object.AddComponent<DefaultRemoteData>();
    engine::assets::AssetDatabase empty({.root = boot_.folder()});
    RegisterRemoteAssetTypes(empty);
    defaults.LoadAuthoredAssets(empty);
    const std::string* failed = engine::LoadFailure::First(*world_);
    ASSERT_NE(failed, nullptr);
    EXPECT_NE(failed->find("enemy_pumping_setup.json"), std::string::npos) << *failed;
    const std::vector<std::string>& failures = engine::LoadFailure::All(*world_);
    // The iterator is not reset between files, so each search starts at the previous match. The
    // names must therefore turn up in the listed order, though other failures may stand between
    // them.
    auto next = failures.begin();
    for (const char* file :
         {"enemy_pumping_setup.json", "player_pumping_setup.json", "element_generator_setup.json",
          "enemies_list_setup.json", "level_sequence_setup.json"}) {
        next = std::find_if(next, failures.end(), [&](const std::string& failure) {
            return failure.find(file) != std::string::npos;
        });
        ASSERT_NE(next, failures.end()) << file << " not named in its turn";
    }
    // Every recorded failure has to be logged as one error, with no others beside them.
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), static_cast<int>(failures.size()));
    EXPECT_EQ(defaults.EnemyPumpingData(), nullptr);
}

}  // namespace
}  // namespace game::testing
