/*
 * Tests Node, the view of parsed YAML that the other readers build on: reading values by type,
 * keeping file order, and naming file, line and key when a read does not fit. Most checks run on
 * kSample, parsed under the name sample.yaml, which is the name the messages must show. A Node
 * carries its place with it, so copies and list items can report faults as well.
 */
#include <gmock/gmock.h>

#include "Probes.h"
#include "engine/assets/Node.h"

using engine::Node;
using probes::DataErrorOf;
using testing::HasSubstr;

namespace {

const char* const kSample = R"(
speed: 2.5
count: 3
name: Bob
colour: "#FF800040"
opaque: "#00FF00"
size: 2
corner: [1, 2, 3]
none: ~
list: [a, b]
nested:
  inner: yes
)";

}  // namespace

TEST(Node, ReadsScalarsVectorsAndColoursInFileOrder) {
    const Node node = Node::Parse(kSample, "sample.yaml");
    EXPECT_FLOAT_EQ(node["speed"].Float(), 2.5f);
    EXPECT_EQ(node["count"].Int(), 3);
    EXPECT_EQ(node["name"].Text(), "Bob");
    // One number fills all three parts.
    EXPECT_EQ(node["size"].AsVec3(), engine::Vec3(2));
    EXPECT_EQ(node["corner"].AsVec3(), engine::Vec3(1, 2, 3));
    const engine::Color colour = node["colour"].AsColor();
    EXPECT_FLOAT_EQ(colour.r, 1);
    // The pairs of digits are red, green, blue and alpha: 80 is 128 of 255 and 40 is 64 of 255.
    EXPECT_FLOAT_EQ(colour.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(colour.a, 64 / 255.0f);
    // Six digits leave out alpha, which then is fully opaque.
    EXPECT_FLOAT_EQ(node["opaque"].AsColor().a, 1);
    EXPECT_TRUE(node["none"].IsNull());
    // A null reads as a list without items rather than as a fault.
    EXPECT_TRUE(node["none"].Items().empty());
    // Find answers a missing key with null, where the square brackets throw.
    EXPECT_EQ(node.Find("missing"), nullptr);

    std::vector<std::string> keys;
    for (const Node& entry : node.Entries()) keys.push_back(entry.Key());
    EXPECT_THAT(keys, testing::ElementsAre("speed", "count", "name", "colour", "opaque", "size", "corner", "none",
                                           "list", "nested"));
    // An item has no key of its own and takes that of its list, so a fault in it still names
    // something the designer wrote.
    EXPECT_EQ(node["list"].Items()[1].Key(), "list");
}

TEST(Node, AReadOfTheWrongShapeNamesFileLineAndKey) {
    const Node node = Node::Parse(kSample, "sample.yaml");
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { (void)node["name"].Float(); }, "sample.yaml:4: name:"},
        {[&] { (void)node["speed"].Int(); }, "sample.yaml:2: speed:"},
        {[&] { (void)node["count"].Bool(); }, "sample.yaml:3: count:"},
        {[&] { (void)node["list"].Text(); }, "sample.yaml:10: list:"},
        {[&] { (void)node["corner"].AsVec2(); }, "sample.yaml:8: corner:"},
        {[&] { (void)node["name"].AsColor(); }, "sample.yaml:4: name:"},
        {[&] { (void)node["none"].Text(); }, "sample.yaml:9: none:"},
        {[&] { (void)node["nested"].Items(); }, "sample.yaml:11: nested:"},
        {[&] { (void)node["nested"]["other"]; }, "sample.yaml:11: nested: 'other' is missing"},
        {[&] { (void)node["list"].Items()[0].Entries(); }, "sample.yaml:10: list:"},
        {[&] { node["nested"].AllowOnly({"outer"}); }, "sample.yaml:12: inner: unknown key"},
    };
    for (const auto& [read, expected] : cases) EXPECT_THAT(DataErrorOf(read), HasSubstr(expected)) << expected;
}

TEST(Node, FaultyYamlIsADataErrorWithItsLine) {
    EXPECT_THAT(DataErrorOf([] { Node::Parse("a: 1\nb: [1, 2\n", "broken.yaml"); }), HasSubstr("broken.yaml:"));
    // The line is that of the second a, the one to remove.
    EXPECT_THAT(DataErrorOf([] { Node::Parse("a: 1\nb: 2\na: 3\n", "twice.yaml"); }),
                HasSubstr("twice.yaml:3: a: this key is written twice"));
    // An unquoted colour starts a comment, which leaves nothing to read.
    EXPECT_THAT(DataErrorOf([] { Node::Parse("tint: #FF0000\n", "c.yaml")["tint"].AsColor(); }),
                HasSubstr("c.yaml:1: tint: expected a colour in quotes"));
    EXPECT_THAT(DataErrorOf([] { Node::Load("/nonexistent/file.yaml"); }), HasSubstr("file.yaml"));
}

TEST(Node, CopiesKeepTheirPlace) {
    const Node node = Node::Parse(kSample, "sample.yaml");
    const Node renamed = node["count"].WithText("x").WithKey("other");
    EXPECT_EQ(renamed.Text(), "x");
    EXPECT_THAT(DataErrorOf([&] { renamed.Int(); }), HasSubstr("sample.yaml:3: other:"));
    // The copy was changed, not the node it came from.
    EXPECT_EQ(node["count"].Int(), 3);
}
