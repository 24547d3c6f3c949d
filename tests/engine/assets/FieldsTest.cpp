/*
 * Tests how YAML is read into plain structs through the fields they declare with DESIGNER_FIELDS.
 * ReadFields fills a struct from a Node, CloneFields copies one struct to another, and an Asset
 * does the reading for a whole file and calls Validate. Balance covers the kinds of field, Kitchen
 * covers inheritance and Catalogue covers data assets. Types that a field chooses by name must be
 * registered through AddTypes first.
 */
#include <gmock/gmock.h>

#include "Probes.h"
#include "engine/assets/Fields.h"

using engine::Node;
using probes::DataErrorOf;
using testing::HasSubstr;

namespace {

// Mixes a list of records, a value chosen by type, an ordered map, an optional, an enum and plain
// numbers, so one read exercises them together.
struct Balance {
    std::vector<probes::Cost> costs;
    std::shared_ptr<probes::Condition> gate;
    engine::OrderedMap<std::string, float> curve;
    std::optional<float> cap;
    probes::Mood mood = probes::Mood::Calm;
    engine::Vec2 size{0};
    double rate = 0;
    // Declared as a field but absent from kBalance; its 7 shows whether a read resets what the
    // text does not mention.
    int untouched = 7;

    DESIGNER_FIELDS(costs, gate, curve, cap, mood, size, rate, untouched)
};

/// A data asset of its own folder, read through its fields.
struct Catalogue {
    // Names the asset folder in which addresses of this type are looked up.
    static constexpr std::string_view kFolder = "data";
    std::vector<std::string> names;
    int validated = 0;

    // Gets the node the fields came from, so that a failure can point to the file and line.
    void Validate(const Node& source) {
        if (names.empty()) source.Fail("a catalogue lists at least one name");
        // Counts the calls, which reveals a second read of the same asset.
        ++validated;
    }

    DESIGNER_FIELDS(names)
};

struct Station {
    int level = 0;
    DESIGNER_FIELDS(level)
};
struct Kitchen : Station {
    std::vector<std::string> dishes;
    float speed = 1;
    // Names the base first, whose fields then come before the struct's own: level, dishes, speed.
    DESIGNER_FIELDS_WITH(Station, dishes, speed)
};

const char* const kBalance = R"(
costs:
  - {amount: 10}
  - {amount: 20, currency: Gem}
gate: {type: LevelReached, level: 3}
curve: {start: 1, middle: 2.5, end: 4}
cap: 9
mood: Closed
size: 3
rate: 0.25
)";

}  // namespace

TEST(Fields, ReadsEveryKindOfFieldAndLeavesTheRestAlone) {
    Sandbox sandbox;
    // Gate is looked up by its type name, so the choices have to be registered before the read.
    probes::AddTypes(sandbox.Types());
    Balance balance;
    engine::ReadFields(balance, Node::Parse(kBalance, "balance.yaml"));

    ASSERT_EQ(balance.costs.size(), 2u);
    EXPECT_EQ(balance.costs[0].amount, 10);
    // The first cost gives no currency and keeps the default of the struct.
    EXPECT_EQ(balance.costs[0].currency, "Dollar");
    EXPECT_EQ(balance.costs[1].currency, "Gem");
    auto* level = dynamic_cast<probes::LevelReached*>(balance.gate.get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->level, 3);
    // Sorted keys would give end, middle, start, so this tells an ordered map from a sorted one.
    std::vector<std::string> keys;
    for (const auto& [key, value] : balance.curve) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("start", "middle", "end"));
    EXPECT_FLOAT_EQ(*balance.curve.Find("middle"), 2.5f);
    EXPECT_EQ(balance.cap, 9.0f);
    EXPECT_EQ(balance.mood, probes::Mood::Closed);
    // A single number fills both parts of a vector.
    EXPECT_EQ(balance.size, engine::Vec2(3));
    EXPECT_DOUBLE_EQ(balance.rate, 0.25);
    EXPECT_EQ(balance.untouched, 7);

    // Reads a second time into the same struct. A null empties the optional, gate gets a new
    // object of another type, and costs, which the text does not name, keeps its two entries.
    engine::ReadFields(balance, Node::Parse("cap: ~\ngate: {type: Always}\n"));
    EXPECT_FALSE(balance.cap);
    EXPECT_NE(dynamic_cast<probes::Always*>(balance.gate.get()), nullptr);
    EXPECT_EQ(balance.costs.size(), 2u);
}

TEST(Fields, FaultsNameTheFileLineAndKey) {
    Sandbox sandbox;
    probes::AddTypes(sandbox.Types());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cost: []", "f.yaml:1: cost: Balance has no such field"},
        {"costs:\n  - {amount: 1, price: 2}", "f.yaml:2: price: Cost has no such field"},
        {"mood: Sleepy", "f.yaml:1: mood: 'Sleepy' is none of Calm, Busy, Closed"},
        {"gate: {type: Never}",
         "f.yaml:1: type: 'Never' is no type this field can hold (it can hold: LevelReached, Always)"},
        {"gate: {level: 2}", "f.yaml:1: gate: 'type' is missing"},
        {"gate: {type: LevelReached, levl: 2}", "f.yaml:1: levl: LevelReached has no such field"},
        {"gate: {type: LevelReached, lamp: Here}", "f.yaml:1: lamp: a reference by path needs an object"},
        {"rate: fast", "f.yaml:1: rate: expected a number"},
        {"costs: {amount: 1}", "f.yaml:1: costs: expected a list"},
        {"\n\nsize: [1, 2, 3]", "f.yaml:3: size: expected one number or a list of 2"},
    };
    for (const auto& [text, expected] : cases) {
        // A new struct per case keeps the fields read before one fault out of the next case.
        Balance balance;
        EXPECT_THAT(DataErrorOf([&] { engine::ReadFields(balance, Node::Parse(text, "f.yaml")); }), HasSubstr(expected))
            << text;
    }
}

TEST(Fields, ADerivedRecordAddsToTheFieldsOfItsBase) {
    Kitchen kitchen;
    engine::ReadFields(kitchen, Node::Parse("level: 2\ndishes: [soup]\nspeed: 3"));
    EXPECT_EQ(kitchen.level, 2);
    EXPECT_THAT(kitchen.dishes, testing::ElementsAre("soup"));
    EXPECT_FLOAT_EQ(kitchen.speed, 3);
    // The message names the derived struct but lists the inherited field as well.
    EXPECT_THAT(DataErrorOf([&] { engine::ReadFields(kitchen, Node::Parse("size: 1", "k.yaml")); }),
                HasSubstr("k.yaml:1: size: Kitchen has no such field (it has: level, dishes, speed)"));
}

TEST(Fields, ACloneCopiesRecordsAndChoicesDeeply) {
    Sandbox sandbox;
    probes::AddTypes(sandbox.Types());
    Balance original;
    engine::ReadFields(original, Node::Parse(kBalance));
    Balance copy;
    engine::CloneFields(copy, original, {});
    EXPECT_EQ(copy.costs.size(), 2u);
    ASSERT_NE(copy.gate, nullptr);
    // The pointers must differ, as a shared gate would let a change to the copy reach the
    // original.
    EXPECT_NE(copy.gate, original.gate);
    EXPECT_EQ(dynamic_cast<probes::LevelReached&>(*copy.gate).level, 3);
    EXPECT_EQ(copy.curve, original.curve);
    EXPECT_EQ(copy.cap, original.cap);
}

TEST(Fields, ADataAssetIsReadOnceAndValidated) {
    // Catalogue lies one folder down, so it can be addressed by its short name and by its path.
    Sandbox sandbox({{"data/Shop/Catalogue.yaml", "names: [Soap, Towel]"}, {"data/Empty.yaml", "names: []"}});
    const engine::Asset<Catalogue> catalogue("Catalogue");
    ASSERT_TRUE(catalogue);
    EXPECT_THAT(catalogue->names, testing::ElementsAre("Soap", "Towel"));
    EXPECT_EQ(catalogue.Get(), engine::Asset<Catalogue>("Shop/Catalogue").Get());
    // Still 1 after being asked for under both addresses: they lead to one object, read once.
    EXPECT_EQ(catalogue->validated, 1);
    // The file itself is well formed; the error comes from Validate, and the place in front of it
    // from the node.
    EXPECT_THAT(DataErrorOf([] { engine::Asset<Catalogue>("Empty").Get(); }),
                HasSubstr("Empty.yaml:1: a catalogue lists at least one name"));
    EXPECT_THAT(DataErrorOf([] { engine::Asset<Catalogue>("Missing").Get(); }), HasSubstr("no file 'Missing' in data"));
    // A handle without an address tests false and throws nothing.
    EXPECT_FALSE(engine::Asset<Catalogue>());
}
