/*
 * Checks the trace, a file of JSON lines recording what happens in a world, by writing records and
 * comparing the file's text. Start attaches a Trace to the fixture's world; records then go in
 * through the returned reference or through the static Write, which finds the trace of the current
 * world by itself. Frames moves the frame number that each record carries. Lines rereads the file
 * on every call, while the trace still has it open, so a record that was not flushed would be
 * missed.
 */
#include "engine/platform/trace.h"
#include "tests/support/file_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::testing {
namespace {

class TraceTest : public ::testing::Test {
protected:
    TraceTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trace-XXXXXX").string();
        // Only the folder is made here. The trace file does not exist until a trace starts, and
        // one test depends on that.
        folder_ = mkdtemp(pattern.data());
        path_ = folder_ / "run.trace.jsonl";
    }
    ~TraceTest() override {
        // Ends the trace along with its world before the folder that holds its file is deleted.
        world_.reset();
        std::filesystem::remove_all(folder_);
    }

    Trace& Start() {
        auto started = Trace::Start(*world_, path_);
        EXPECT_TRUE(started) << started.error();
        // The reference stays good after the local result is gone because the world keeps the
        // trace; it must not be used once world_ is reset.
        return *started.value();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_->Step(1.0f / 60.0f);
    }
    std::vector<std::string> Lines() const { return testing_support::FileLines(path_); }

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::unique_ptr<World> world_ = std::make_unique<World>();
};

TEST_F(TraceTest, EachRecordIsOneFlushedLineStampedWithTheWorldsFrame) {
    Trace& trace = Start();
    // Three steps from a new world make the stamp 3, and the two steps further down make it 5.
    Frames(3);
    trace.Record("screen", "WinScreen", {{"state", "shown"}});
    // Read before anything closes the file: a killed run keeps what was written.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"frame":3,"kind":"screen","name":"WinScreen","state":"shown"})"}));
    Frames(2);
    trace.Record("bus", "GamePlayStarted");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1], R"({"frame":5,"kind":"bus","name":"GamePlayStarted"})");
}

TEST_F(TraceTest, MembersKeepTheirOrderAndJsonTypes) {
    struct Case {
        TraceValue value;
        std::string json;
    };
    // Floats are written with the fewest digits that give the same float back. Widened to double
    // first, 0.1f would come out as 0.10000000149011612. JSON has no infinity, so that becomes
    // null, and a vector becomes an array of its three components.
    const std::vector<Case> cases = {
        {nullptr, "null"},
        {true, "true"},
        {42, "42"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {std::string_view("sfx_explosion_02"), R"("sfx_explosion_02")"},
        {239.44238f, "239.44238"},
        {std::numeric_limits<float>::infinity(), "null"},
        {Vector3(1.0f, 0.3f, -12.75f), "[1,0.3,-12.75]"},
    };
    Trace& trace = Start();
    // The fixed member after each value shows that the value was closed properly and that members
    // stay in the order given.
    for (const Case& c : cases) trace.Record("bus", "E", {{"first", c.value}, {"last", 0}});
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i], R"({"frame":0,"kind":"bus","name":"E","first":)" + cases[i].json +
                                R"(,"last":0})");
    }
}

TEST_F(TraceTest, NamesAreEscapedSoEveryLineReadsBack) {
    // Each pair is the text put in and the text expected after parsing. They differ only in the
    // last case, where the lone byte ff is not valid UTF-8 and turns into U+FFFD, encoded as ef bf
    // bd.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(say "hi")", R"(say "hi")"},
        {R"(C:\levels)", R"(C:\levels)"},
        {"two\nlines", "two\nlines"},
        {"tab\there", "tab\there"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"broken \xff byte", "broken \xef\xbf\xbd byte"},  // replaced, not thrown
    };
    Trace& trace = Start();
    // The text serves as name, member key and member value at once, so escaping is tested in all
    // three places.
    for (const auto& [name, expected] : cases) trace.Record("save", name, {{name, name}});
    const std::vector<std::string> lines = Lines();
    // An unescaped line feed in "two\nlines" would split its record and make this count one too
    // high.
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto line = nlohmann::ordered_json::parse(lines[i]);
        EXPECT_EQ(line["name"], cases[i].second);
        EXPECT_EQ(line[cases[i].second], cases[i].second);
    }
}

TEST_F(TraceTest, WriteGoesToTheCurrentWorldsTraceAndIsNothingWithoutOne) {
    Trace::Write("sound", "sfx_city");  // before any trace: no file, no failure
    EXPECT_EQ(world_->System<Trace>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path_));
    Trace& trace = Start();
    EXPECT_EQ(world_->System<Trace>(), &trace);
    Trace::Write("sound", "sfx_city");
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{R"({"frame":0,"kind":"sound","name":"sfx_city"})"}));
    world_.reset();
    // With the world gone there is no current trace, so the call does nothing and the file keeps
    // its single line.
    Trace::Write("sound", "sfx_land");
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(TraceTest, StartingWritesTheFileAfresh) {
    // Leftover content that has to vanish: a trace truncates the file instead of appending to it.
    std::ofstream(path_) << "{\"from\":\"an earlier run\"}\n";
    Start().Record("scene", "Level_01", {{"state", "loaded"}});
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"frame":0,"kind":"scene","name":"Level_01","state":"loaded"})"}));
}

TEST_F(TraceTest, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    // The parent folder is missing, so opening fails, as the trace does not create folders.
    const std::filesystem::path missing = folder_ / "no-such-folder" / "run.jsonl";
    const auto started = Trace::Start(*world_, missing);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error(),
              "cannot open the trace file '" + missing.string() + "': No such file or directory");
    // A failed start must not leave a half-made trace attached to the world.
    EXPECT_EQ(world_->System<Trace>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
