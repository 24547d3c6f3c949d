/*
 * Checks what a restart does to global state: Static values return to their initial ones, and
 * services, made on first use, are destroyed in reverse order of creation.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

std::vector<std::string> endings;

template <int N>
struct Counter {
    Counter() { ++made; }
    ~Counter() { endings.push_back(fmt::format("Counter{}", N)); }
    int value = 0;
    static inline int made = 0;
};

/// Reaches for another service while it ends.
struct Needy {
    ~Needy() {
        Service<Counter<3>>();
        endings.push_back("Needy");
    }
};

static inline Static<int> tally{5};
static inline Static<std::vector<int>> list{};

TEST(Static, RestartResetsStaticsAndEndsServicesYoungestFirst) {
    endings.clear();
    Sandbox sandbox;
    *tally = 9;
    list->push_back(1);
    Service<Counter<1>>().value = 7;
    Service<Needy>();
    Service<Counter<2>>();

    sandbox.Restart();
    EXPECT_EQ(*tally, 5);
    EXPECT_TRUE(list->empty());
    // Needy's destructor makes Counter3 while the shutdown is under way, which makes it the
    // youngest left, so it goes before Counter1.
    EXPECT_THAT(endings, testing::ElementsAre("Counter2", "Needy", "Counter3", "Counter1"));
    EXPECT_EQ(Service<Counter<1>>().value, 0);
    EXPECT_EQ(Counter<1>::made, 2);
}

}  // namespace
