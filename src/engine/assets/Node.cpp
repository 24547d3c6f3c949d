/*
 * Loads YAML into a tree of immutable nodes and turns their text into typed values on demand.
 * Parse hands the document to YamlConverter, which copies kind, key, text and line into shared
 * Data; the accessors then check the kind and convert. Problems found in a node go through Fail,
 * which builds the message from that node's file, line and key. The With functions copy Data
 * instead of changing it, because several Node handles may point to the same one.
 */
#include "engine/assets/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

struct Node::Data {
    // One string shared by all nodes of a document, so a node stores a pointer and not its own
    // copy of the path.
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string key;
    Kind kind = Kind::Null;
    std::string text;
    std::vector<Node> children;
};

namespace {

// These let accessors that return references answer for a node without data; they must outlive
// such references, hence the file scope.
const std::string kNoText;
const std::vector<Node> kNoChildren;

std::string_view KindName(Node::Kind kind) {
    switch (kind) {
        case Node::Kind::Null:
            return "nothing";
        case Node::Kind::Scalar:
            return "a value";
        case Node::Kind::List:
            return "a list";
        case Node::Kind::Map:
            return "a map";
    }
    return "?";
}

// The whole text must be the number: as an int, "12px" stops at 'p' and "1.5" at '.', so both
// fail, as does a value out of the type's range. The plus sign is skipped by hand because
// from_chars does not accept one.
template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    if (begin != end && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc{} && stop == end;
}

// Gives -1 for a character that is no hex digit, which AsColor tests before it combines two
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

/// Turns yaml-cpp's document into our tree, once, so that nothing else depends on yaml-cpp.
struct YamlConverter {
    std::shared_ptr<const std::string> file;

    Node Convert(const YAML::Node& yaml, std::string key, int line) const {
        auto data = std::make_shared<Node::Data>();
        data->file = file;
        data->key = std::move(key);
        const YAML::Mark mark = yaml.Mark();
        // YAML marks count lines from 0, messages from 1. A caller's line wins, so that a map
        // value is reported at its key even when its content starts on a later line.
        data->line = line > 0 ? line : mark.line + 1;
        switch (yaml.Type()) {
            case YAML::NodeType::Scalar:
                data->kind = Node::Kind::Scalar;
                data->text = yaml.Scalar();
                break;
            case YAML::NodeType::Sequence:
                data->kind = Node::Kind::List;
                for (const YAML::Node& item : yaml) {
                    data->children.push_back(Convert(item, data->key, item.Mark().line + 1));
                }
                break;
            case YAML::NodeType::Map:
                data->kind = Node::Kind::Map;
                for (const auto& entry : yaml) {
                    const YAML::Node& keyNode = entry.first;
                    // Converted before the key is checked, because Fail needs a node that carries
                    // the line to report.
                    Node value = Convert(entry.second, keyNode.Scalar(), keyNode.Mark().line + 1);
                    if (!keyNode.IsScalar()) value.Fail("a key must be a plain name");
                    // Find returns the first match, so a second entry with the same key could not
                    // be reached by name.
                    for (const Node& earlier : data->children) {
                        if (earlier.Key() == value.Key()) value.Fail("this key is written twice");
                    }
                    data->children.push_back(std::move(value));
                }
                break;
            // Undefined nodes end up here too and count as null.
            default:
                data->kind = Node::Kind::Null;
                break;
        }
        Node node;
        node.data = std::move(data);
        return node;
    }
};

Node Node::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: the file cannot be read", file.string()));
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Node Node::Parse(const std::string& text, const std::string& fileName) {
    YamlConverter converter{std::make_shared<const std::string>(fileName)};
    try {
        return converter.Convert(YAML::Load(text), {}, 1);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Node::Kind Node::GetKind() const { return data ? data->kind : Kind::Null; }

const std::string& Node::Key() const { return data ? data->key : kNoText; }

// The reference points into shared data, so it stays valid while some Node still holds that data.
const std::vector<Node>& Node::Items() const {
    if (IsNull()) return kNoChildren;
    if (!IsList()) Fail(fmt::format("expected a list, found {}", KindName(GetKind())));
    return data->children;
}

const std::vector<Node>& Node::Entries() const {
    if (IsNull()) return kNoChildren;
    if (!IsMap()) Fail(fmt::format("expected a map, found {}", KindName(GetKind())));
    return data->children;
}

const Node* Node::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const Node& child : data->children) {
        if (child.Key() == key) return &child;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    // Checked before Find, which returns null both for a missing key and for a value that is no
    // map; the two get different messages.
    if (!IsMap()) Fail(fmt::format("expected a map with '{}', found {}", key, KindName(GetKind())));
    if (const Node* found = Find(key)) return *found;
    Fail(fmt::format("'{}' is missing", key));
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::find(keys.begin(), keys.end(), entry.Key()) == keys.end()) {
            std::string allowed;
            for (std::string_view key : keys) allowed += fmt::format("{}{}", allowed.empty() ? "" : ", ", key);
            entry.Fail(fmt::format("unknown key; allowed here: {}", allowed));
        }
    }
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail(fmt::format("expected a value, found {}", KindName(GetKind())));
    return data->text;
}

bool Node::Bool() const {
    const std::string& text = Text();
    // Just these spellings count; "yes" or "on" fails.
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    Fail(fmt::format("expected true or false, found '{}'", text));
}

int Node::Int() const {
    int value = 0;
    if (!ParseNumber(Text(), value)) Fail(fmt::format("expected a whole number, found '{}'", Text()));
    return value;
}

float Node::Float() const {
    float value = 0;
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (!ParseNumber(Text(), value) || !std::isfinite(value)) {
        Fail(fmt::format("expected a number, found '{}'", Text()));
    }
    return value;
}

double Node::Double() const {
    double value = 0;
    if (!ParseNumber(Text(), value) || !std::isfinite(value)) {
        Fail(fmt::format("expected a number, found '{}'", Text()));
    }
    return value;
}

namespace {

template <int N>
glm::vec<N, float> ReadVector(const Node& node) {
    // A single number fills all components: 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar()) return glm::vec<N, float>(node.Float());
    glm::vec<N, float> value(0);
    // Null or a map is treated as an empty list, so it fails the size check below with the same
    // message as a list of the wrong length.
    const std::vector<Node>& items = node.IsList() ? node.Items() : kNoChildren;
    if (items.size() != N) node.Fail(fmt::format("expected one number or a list of {}", N));
    for (int i = 0; i < N; ++i) value[i] = items[i].Float();
    return value;
}

}  // namespace

Vec2 Node::AsVec2() const { return ReadVector<2>(*this); }
Vec3 Node::AsVec3() const { return ReadVector<3>(*this); }
Vec4 Node::AsVec4() const { return ReadVector<4>(*this); }

Color Node::AsColor() const {
    constexpr float kChannelMax = 255;
    const std::string& text = IsScalar() ? data->text : kNoText;
    // Quotes matter in the file: an unquoted '#' after a space starts a YAML comment, so the value
    // arrives as null and is not shaped.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha stays 1 when the text has just six digits.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1; shaped && i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) Fail(fmt::format("'{}' is no colour: write \"#RRGGBB\" or \"#RRGGBBAA\"", text));
        // For "#FF8000", i runs 1, 3, 5 and fills channels 0, 1, 2 with 255/255 = 1, 128/255 =
        // about 0.5, and 0.
        channels[i / 2] = static_cast<float>(high * 16 + low) / kChannelMax;
    }
    if (!shaped) Fail("expected a colour in quotes: \"#RRGGBB\" or \"#RRGGBBAA\"");
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Node::Fail(std::string_view problem) const {
    const std::string_view file = data && data->file ? std::string_view(*data->file) : "(no file)";
    const int line = data ? data->line : 0;
    if (Key().empty()) throw DataError(fmt::format("{}:{}: {}", file, line, problem));
    throw DataError(fmt::format("{}:{}: {}: {}", file, line, Key(), problem));
}

Node Node::WithKey(std::string key) const {
    auto copy = std::make_shared<Data>(data ? *data : Data{});
    copy->key = std::move(key);
    Node node;
    node.data = std::move(copy);
    return node;
}

Node Node::WithText(std::string text) const {
    auto copy = std::make_shared<Data>(data ? *data : Data{});
    copy->kind = Kind::Scalar;
    copy->text = std::move(text);
    // A scalar carries no children, so those of a former list or map must go.
    copy->children.clear();
    Node node;
    node.data = std::move(copy);
    return node;
}

Node Node::WithChildren(Kind kind, std::vector<Node> children) const {
    auto copy = std::make_shared<Data>(data ? *data : Data{});
    copy->kind = kind;
    copy->text.clear();
    copy->children = std::move(children);
    Node node;
    node.data = std::move(copy);
    return node;
}

}  // namespace engine
