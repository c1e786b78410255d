/*
 * Checks how remote configuration travels from a JSON file through the service into a game's own
 * struct. The path is put in the configuration, Start reads the file, remoteConfigText holds the
 * accepted text, and ApplyRemoteConfig copies matching members into the struct. A file that cannot
 * be used costs one logged error at Start and leaves the text at "{}", so the struct's defaults
 * stand. The last test calls the file reader directly, with no world.
 */
#include <gtest/gtest.h>

#include "engine/platform/remote_config_file.h"
#include "sdk_fixture.h"

namespace engine::testing {
namespace {

using SdkRemoteConfigTest = SdkTest;

// The initial values double as the expected defaults: a member the file lacks must still hold them
// after the apply. The names passed in Reflect are the ones matched against the JSON, and an error
// about a member quotes them.
struct Tunables {
    int startLevel = 2;
    float radius = 0.45f;
    std::string record = "{}";
    template <class V>
    void Reflect(V& v) {
        v("startLevel", startLevel);
        v("radius", radius);
        v("record", record);
    }
};

TEST_F(SdkRemoteConfigTest, NoFileMeansNoRemoteValues) {
    PublishingSdk& sdk = Start();
    EXPECT_EQ(sdk.remoteConfigText(), "{}");
    Tunables tunables;
    // Applying an empty object succeeds; having no remote values is not a failure.
    ASSERT_TRUE(sdk.ApplyRemoteConfig(tunables));
    EXPECT_EQ(tunables.startLevel, 2);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SdkRemoteConfigTest, FileValuesReplaceOnlyTheMembersItHas) {
    // record is a string whose content happens to be JSON, so its quotes are escaped once in the
    // file and come back unescaped. The extra member "unknown" matches nothing in the struct and
    // must not make the apply fail.
    configuration_.remoteConfigFile =
        WriteFile("remote.json", R"({"startLevel": 5, "record": "{\"a\":1}", "unknown": true})");
    Tunables tunables;
    ASSERT_TRUE(Start().ApplyRemoteConfig(tunables));
    EXPECT_EQ(tunables.startLevel, 5);
    EXPECT_FLOAT_EQ(tunables.radius, 0.45f);
    EXPECT_EQ(tunables.record, R"({"a":1})");
}

TEST_F(SdkRemoteConfigTest, BadFileLogsOneErrorNamingFileAndPositionThenDefaultsApply) {
    struct Case {
        std::string text;
        const char* position;
    };
    // A configuration nested this deep once overflowed the stack while it was written out.
    std::string deep = "{\"startLevel\": 5, \"a\":\n";
    for (int i = 0; i < 65000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(65001, '}');
    // A text that just stops is reported one past its last character: the second case has 16
    // characters, hence column 17. The overflow case looks for the parser's wording instead of a
    // position.
    for (const Case& c : {Case{"{\n  \"startLevel\": 5,\n  oops\n}", "line 3, column 3"},
                          {"{\"startLevel\": 5", "line 1, column 17"},
                          {"", "line 1, column 1"},
                          {"[1, 2]", "line 1, column 1"},
                          {deep, "line 2, column 636: nested deeper than 128 levels"},
                          {"{\"startLevel\": 1e999}", "number overflow parsing '1e999'"}}) {
        world_ = std::make_unique<World>();
        // Cleared after the old world is gone, so the count below covers this case's Start alone.
        log_.Clear();
        configuration_.remoteConfigFile = WriteFile("bad.json", c.text);
        PublishingSdk& sdk = Start();
        ASSERT_EQ(log_.Count(LogLevel::Error), 1) << c.text.substr(0, 40);
        const std::string& error = log_.Entries().back().text;
        EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.position), std::string::npos) << error;
        EXPECT_EQ(sdk.remoteConfigText(), "{}");
    }
}

TEST_F(SdkRemoteConfigTest, FileThatCannotBeReadLogsOneErrorNamingItAndWhy) {
    // The name ends in .json, yet it is a directory, which needs its own message rather than
    // "cannot be read".
    std::filesystem::create_directories(dataDir_ / "folder.json");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"absent.json", "absent.json': cannot be read"},
                          {"folder.json", "folder.json' is a folder, not a file"}}) {
        world_ = std::make_unique<World>();
        log_.Clear();
        configuration_.remoteConfigFile = dataDir_ / c.name;
        PublishingSdk& sdk = Start();
        EXPECT_EQ(log_.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log_.Contains(LogLevel::Error, c.reason)) << log_.Entries().back().text;
        EXPECT_EQ(sdk.remoteConfigText(), "{}");
    }
}

TEST_F(SdkRemoteConfigTest, WrongKindOfValueFailsTheApplyWithTheMemberName) {
    // The file is well-formed JSON; only the int member it is meant for makes "five" wrong, so the
    // failure comes back from the apply.
    configuration_.remoteConfigFile = WriteFile("remote.json", R"({"startLevel": "five"})");
    Tunables tunables;
    const Result<void> applied = Start().ApplyRemoteConfig(tunables);
    ASSERT_FALSE(applied);
    EXPECT_NE(applied.error().find("startLevel"), std::string::npos) << applied.error();
}

TEST(RemoteConfigFileTest, ReturnsTheObjectAsCompactText) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "remote_config_file_test.json";
    std::ofstream(path) << "{ \"b\" : 1,\n \"a\" : [ 2 ] }";
    const Result<std::string> text = ReadRemoteConfigFile(path);
    // Removed before the assertions, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(text) << text.error();
    // "b" stays ahead of "a": members keep the file's order and are not sorted, and only the white
    // space goes.
    EXPECT_EQ(text.value(), R"({"b":1,"a":[2]})");
}

}  // namespace
}  // namespace engine::testing
