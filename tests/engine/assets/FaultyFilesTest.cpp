/*
 * Spawns objects from faulty designer text and checks that the message gives the source, the line,
 * the key and the reason. The cases share one Sandbox, so anything that a failed spawn left behind
 * would add up and show in the counts afterwards. At the end a sound object is spawned to prove
 * that the world still works.
 */
#include <gmock/gmock.h>

#include "Probes.h"

using probes::DataErrorOf;
using testing::HasSubstr;

namespace {

// The message is a part to look for, not the whole text of the error.
struct Fault {
    std::string text;
    std::string message;
};

const Sandbox::Files kTemplates = {
    {"templates/Sign.yaml", "params: {text: ~}\nLamp: {label: $text}\nchildren: {Frame: {children: {Bolt: {}}}}\n"},
    {"templates/Broken.yaml", "Lamp:\n  power: strong\n"},
};

}  // namespace

TEST(FaultyFiles, EachNamesFileLineAndKeyAndLeavesNothingBehind) {
    const std::vector<Fault> faults = {
        {"Lamp: {pwr: 2}", "(text):1: pwr: Lamp has no such field (it has: power, count, flag, label"},
        {"Lantern: {}", "(text):1: Lantern: there is no behaviour type 'Lantern'"},
        {"colour: red", "(text):1: colour: an object has no such key"},
        {"Lamp#x: {}", "(text):1: Lamp#x: a second behaviour of a type is written Type#2"},
        {"Lamp: [1]", "(text):1: Lamp: the fields of a behaviour are a map"},
        {"Lamp: {enabled: maybe}", "(text):1: enabled: expected true or false"},
        {"Lamp: {mood: Happy}", "(text):1: mood: 'Happy' is none of Calm, Busy, Closed"},
        {"Lamp: {tint: \"#12345\"}", "(text):1: tint: expected a colour in quotes"},
        {"Lamp: {count: 2.5}", "(text):1: count: expected a whole number"},
        {"Lamp: {count: \"= 2 / (1 - 1)\"}", "(text):1: count: in the sum ' 2 / (1 - 1)': division by zero"},
        {"Lamp: {count: \"= 2 +\"}", "(text):1: count: in the sum ' 2 +': a number is missing"},
        {"Lamp: {label: $missing}", "(text):1: label: there is no parameter 'missing'"},
        {"Lamp: {label: \"${open\"}", "(text):1: label: '${open' has a '${' without '}'"},
        {"\nchildren:\n  A:\n    Door: {lamp: B}", "(text):4: lamp: the path 'B' names 'B'"},
        {"use: Nowhere", "(text):1: use: there is no file 'Nowhere' in templates"},
        {"use: Sign", "(text):1: use: the parameter 'text' must be set"},
        {"use: Sign\nwith: {text: a, txt: b}", "(text):2: txt: the template has no such parameter"},
        {"with: {text: a}", "(text):1: with: 'with' sets the parameters of a template, and there is no 'use'"},
        {"use: Sign\nwith: {text: a}\nchildren: {Nope: ~}", "(text):3: Nope: there is no such child to remove"},
        {"use: Sign\nwith: {text: a}\nBell: ~", "(text):3: Bell: there is no such behaviour to remove"},
        {"use: Sign\nwith: {text: a}\nchildren:\n  Fram/Bolt: {}", "(text):4: Fram/Bolt: there is no child 'Fram'"},
        {"use: Broken", "Broken.yaml:2: power: expected a number, found 'strong'"},
        {"children:\n  P: {places: [[1, 2]]}", "(text):2: places: a place is [x, y, z]"},
        {"children:\n  P: {repeat: {count: -1, step: 1}}", "(text):2: count: a count from 0 to"},
        {"children:\n  P: {repeat: {count: 2, stride: 1}}", "(text):2: stride: unknown key"},
        {"places: [[1, 2, 3]]", "(text):1: places: places and repeat make copies of a child"},
        {"Upgrader: {reward: Nothing}", "(text):1: reward: there is no file 'Nothing' in templates"},
        {"Upgrader: {condition: {type: Sometimes}}", "(text):1: type: 'Sometimes' is no type this field can hold"},
        {"Upgrader: {costs: [{amount: 1, colour: 2}]}", "(text):1: colour: Cost has no such field"},
        {"children:\n  A: {}\n  A: {}", "(text):3: A: this key is written twice"},
    };
    Sandbox sandbox(kTemplates);
    // The types must be known before the first spawn, or the Lamp cases would fail as an unknown
    // behaviour type.
    probes::AddTypes(sandbox.Types());
    // Taken as a baseline, so the test does not depend on what the Sandbox itself puts into the
    // scene.
    const std::size_t tops = engine::Scenes::TopObjects().size();
    for (const Fault& fault : faults) {
        // A spawn that throws nothing yields an empty message, which contains none of the expected
        // parts and so fails here too.
        EXPECT_THAT(DataErrorOf([&] { sandbox.Spawn(fault.text); }), HasSubstr(fault.message)) << fault.text;
    }
    EXPECT_EQ(engine::Scenes::TopObjects().size(), tops);
    // Looks again after a frame has run. Many of the faults sit in a field of a Lamp, so a
    // half-built one would turn up in this search, which also covers inactive objects.
    sandbox.RunFrames(1);
    EXPECT_FALSE(engine::Scenes::Find<probes::Lamp>(engine::Search::IncludeInactive));

    sandbox.Spawn("Lamp: {}");
    // Exactly one more than at the start: the failed spawns added nothing, and the good one counts
    // once.
    EXPECT_EQ(engine::Scenes::TopObjects().size(), tops + 1);
}
