/*
 * Makes calls that the call log records, then reads the file back, one JSON document to a line.
 * The first test goes through the static calls of the SDK in a running sandbox; the others write
 * to a log of their own in a temporary folder, where file size, order and contents can be checked.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "sdk/ADManager.h"
#include "sdk/CallLog.h"
#include "sdk/LumKit.h"
#include "sdk/TjManager.h"
#include "support/Sandbox.h"

namespace {

using nlohmann::json;

// A line that is not valid JSON throws from the parse and so fails the test; a file that cannot be
// opened gives an empty list.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(CallLog, RecordsEachCallAsAJsonLineWithItsTime) {
    Sandbox sandbox({{"publisher.json", R"({"video": {"result": "notReady"}})"}});
    // Thirty frames of 1/30 s bring the clock to the 1.0 expected as "t" below. No frame runs
    // between the calls that follow.
    sandbox.Run(1);
    Qv::ADManager::OpenAd("activity_win");
    // A video that has no fill is recorded all the same.
    Qv::ADManager::OpenAd("double_qrtv", [](Qv::ADResult, const Qv::ADParam&) {});
    Qv::TjManager::TJCustomEvent("self_Room", {{"rooms", "3"}});
    LumKit::trackSoftIncome(25, 100, "reception");

    const auto lines = ReadLines(sandbox.DataFolder() / sdk::CallLog::kFileName);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], json::parse(R"({"t": 1.0, "call": "OpenAd", "args": ["activity_win"]})"));
    EXPECT_EQ(lines[1]["args"], json::parse(R"(["double_qrtv"])"));
    EXPECT_EQ(lines[2]["args"], json::parse(R"(["self_Room", {"rooms": "3"}])"));
    EXPECT_EQ(lines[3]["call"], "trackSoftIncome");
    // Compared as text, because json's own equality takes 25 and 25.0 for the same number.
    EXPECT_EQ(lines[3]["args"].dump(), R"([25,100,"reception"])") << "whole numbers stay whole";
}

TEST(CallLog, RotatesSoThatBothFilesStayUnderTheLimit) {
    Sandbox sandbox;
    TempFolder folder;
    const std::string filler(1000, 'x');
    {
        sdk::CallLog log(folder.Path());
        // Each record holds over 1000 bytes, so the loop writes more than 5 MB. The index as
        // second argument tells the records apart afterwards.
        for (int i = 0; i < 5000; ++i) log.Record("trackEvent", {filler, std::int64_t{i}});
    }
    const auto current = folder.Path() / sdk::CallLog::kFileName;
    const auto older = folder.Path() / sdk::CallLog::kOlderFileName;
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(current), sdk::CallLog::kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(older), sdk::CallLog::kMaxBytes);
    const auto lines = ReadLines(current);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["args"][1], 4999) << "the newest call is in the current file";
    const auto olderLines = ReadLines(older);
    // If the older file ended with record 2999, the current one would have to begin with 3000.
    EXPECT_EQ(olderLines.back()["args"][1].get<int>() + 1, lines.front()["args"][1].get<int>())
        << "nothing is lost at the turn";

    // A new run goes on appending to the current file.
    sdk::CallLog(folder.Path()).Record("trackAplicationLoaded");
    EXPECT_EQ(ReadLines(current).size(), lines.size() + 1);
}

TEST(CallLog, TextsThatAreNotUtf8AreRecordedWithoutFailing) {
    Sandbox sandbox;
    TempFolder folder;
    sdk::CallLog log(folder.Path());
    // The byte 0xff never occurs in valid UTF-8, and json's dump throws on such text by default.
    // The line must also parse again to be counted.
    log.Record("trackEvent", {std::string("bad \xff byte")});
    EXPECT_EQ(ReadLines(folder.Path() / sdk::CallLog::kFileName).size(), 1u);
}

}  // namespace
