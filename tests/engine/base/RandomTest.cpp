/*
 * Checks the one generator shared through Random's static calls: a seed fixes the whole sequence,
 * ranges keep to their bounds, and a restart brings back the application's own seed. Draws advance
 * shared state, so a test that compares numbers has to seed first or begin a Sandbox.
 */
#include "support/Sandbox.h"

using namespace engine;

namespace {

std::vector<int> Draw(int count) {
    std::vector<int> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1000));
    return values;
}

TEST(Random, TheSameSeedGivesTheSameNumbersOnEveryMachine) {
    Random::Seed(42);
    const std::vector<int> first = Draw(8);
    Random::Seed(42);
    EXPECT_EQ(Draw(8), first);
    Random::Seed(43);
    EXPECT_NE(Draw(8), first);

    // Pinned, so that a change of the generator, which would change every saved run, shows up here.
    Random::Seed(1);
    EXPECT_THAT(Draw(5), testing::ElementsAre(199, 446, 908, 995, 314));
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float unit = Random::Value();
        ASSERT_GE(unit, 0);
        ASSERT_LE(unit, 1);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1);
    }
    // Six values, -3 to 2, because the upper bound is left out; 2000 draws make missing one all
    // but impossible.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range gives its first argument, like an empty one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1),
              std::numeric_limits<int>::min());
}

TEST(Random, EachApplicationStartsFromItsSeed) {
    std::vector<int> first;
    {
        Sandbox sandbox;
        first = Draw(4);
        sandbox.Restart();
        EXPECT_EQ(Draw(4), first);
    }
}

}  // namespace
