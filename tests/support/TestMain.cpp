#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace {

/// Fails a test on every error line that it did not announce with ExpectError, and on an announced one that never
/// came.
class ErrorWatch : public testing::EmptyTestEventListener {
public:
    void Expect(std::string text) { expected.push_back({std::move(text), false}); }

    void Receive(engine::Log::Level level, std::string_view text) {
        fmt::print(stderr, "{}{}\n", level == engine::Log::Level::Error ? "Error: " : "", text);
        if (level != engine::Log::Level::Error || !inTest) return;
        // Each line answers the first expectation that is still waiting; once all have come, they may repeat.
        Expected* answered = nullptr;
        for (Expected& entry : expected) {
            if (text.find(entry.text) == std::string_view::npos) continue;
            if (!entry.seen) {
                answered = &entry;
                break;
            }
            if (!answered) answered = &entry;
        }
        if (answered) {
            answered->seen = true;
            return;
        }
        ADD_FAILURE() << "Unexpected error line: " << text;
    }

    void OnTestStart(const testing::TestInfo&) override {
        expected.clear();
        inTest = true;
    }

    // Listeners hear of a test's end in reverse order, so this comes before the result is printed.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const Expected& entry : expected) {
            if (!entry.seen) ADD_FAILURE() << "An expected error line never came: " << entry.text;
        }
        expected.clear();
        inTest = false;
    }

private:
    struct Expected {
        std::string text;
        bool seen;
    };
    std::vector<Expected> expected;
    bool inTest = false;
};

/// Owned by the listener list of the test framework.
ErrorWatch* watch = nullptr;

}  // namespace

void ExpectError(std::string text) { watch->Expect(std::move(text)); }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    watch = new ErrorWatch();
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    engine::Log::SetSink([](engine::Log::Level level, std::string_view text) { watch->Receive(level, text); });
    return RUN_ALL_TESTS();
}
