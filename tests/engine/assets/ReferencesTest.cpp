/*
 * Spawns small object trees from YAML text and checks what each path form in a Door's fields
 * resolves to, then which message a path that resolves to nothing raises. The fixture registers
 * the probe types before a test body spawns anything, because the texts name Lamp and Door. Linked
 * lamps are compared by label, targets by address.
 */
#include <gmock/gmock.h>

#include "Probes.h"

using engine::Object;
using probes::DataErrorOf;
using probes::Door;
using probes::Lamp;
using testing::HasSubstr;

namespace {

// B and D carry no Lamp of their own, so a list of lamps skips them. Spots has one, which shows
// whether a pattern takes in the object it starts from.
const char* const kHall = R"(
Lamp: {label: top}
children:
  Spots:
    Lamp: {label: spots}
    children:
      A: {Lamp: {label: a}}
      B:
        children:
          C: {Lamp: {label: c}}
      D: {}
  Hall:
    children:
      Desk:
        Door: {lamp: Spots/A, target: .., lamps: [Spots/*]}
      Desk2:
        Door: {lamp: ^, target: ., lamps: [/Object/Spots/**]}
      Desk3:
        Door: {lamp: ../../Spots/B/C, target: /Object/Hall, lamps: Spots}
)";

std::vector<std::string> Labels(const std::vector<engine::Ref<Lamp>>& lamps) {
    std::vector<std::string> labels;
    for (const auto& lamp : lamps) labels.push_back(lamp->label);
    return labels;
}

class References : public testing::Test {
protected:
    References() { probes::AddTypes(sandbox.Types()); }

    Sandbox sandbox;
};

}  // namespace

TEST_F(References, EachPathFormFindsItsObject) {
    Object& top = sandbox.Spawn(kHall);
    const Door& desk = *top.Find("Hall/Desk")->Get<Door>();
    EXPECT_EQ(desk.lamp->label, "a");
    EXPECT_EQ(desk.target.Get(), top.Find("Hall").Get());
    // The star takes direct children only: A has a Lamp, B and D have none, and C lies one level
    // too deep.
    EXPECT_THAT(Labels(desk.lamps), testing::ElementsAre("a"));

    const Door& desk2 = *top.Find("Hall/Desk2")->Get<Door>();
    // Neither Desk2 nor Hall has a Lamp, so the upward search goes on to the top.
    EXPECT_EQ(desk2.lamp->label, "top");
    EXPECT_EQ(desk2.target.Get(), top.Find("Hall/Desk2").Get());
    // The double star reaches every depth below Spots but leaves out Spots itself, so "spots" is
    // not in the list.
    EXPECT_THAT(Labels(desk2.lamps), testing::ElementsAre("a", "c"));

    const Door& desk3 = *top.Find("Hall/Desk3")->Get<Door>();
    // The first step up from Desk3 is Hall and the second is the top, from where the path goes
    // down again.
    EXPECT_EQ(desk3.lamp->label, "c");
    EXPECT_EQ(desk3.target.Get(), top.Find("Hall").Get());
    EXPECT_THAT(Labels(desk3.lamps), testing::ElementsAre("spots"));
}

TEST_F(References, ANearerNameHidesAFartherOne) {
    Object& top = sandbox.Spawn(R"(
children:
  Lamp1: {Lamp: {label: far}}
  Room:
    Door: {lamp: Lamp1}
    children:
      Lamp1: {Lamp: {label: near}}
)");
    // Room's own child is tried before Room's sibling of the same name.
    EXPECT_EQ(top.Find("Room")->Get<Door>()->lamp->label, "near");
}

TEST_F(References, AnUnknownPathOrTypeIsAnError) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Door: {lamp: Nowhere}",
         "(text):1: lamp: the path 'Nowhere' names 'Nowhere', which is neither here nor above"},
        {"Door: {lamp: ..}", "(text):1: lamp: the path '..' leads above the top"},
        {"Door: {lamp: .}", "(text):1: lamp: '.' has no Lamp"},
        {"Door: {lamp: ^}", "(text):1: lamp: no object from here upwards has a Lamp"},
        {"Door: {lamps: [Spots/*]}", "(text):1: lamps: the path 'Spots' names 'Spots'"},
        {"Door: {target: /Top}", "(text):1: target: the path '/Top' starts with 'Top', which is no top object"},
        {"Door:\n  target: A/B\nchildren: {A: {}}", "(text):2: target: the path 'A/B' finds no 'B' under 'A'"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_THAT(DataErrorOf([&] { sandbox.Spawn(text); }), HasSubstr(expected)) << text;
    }
}
