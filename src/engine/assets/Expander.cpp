/*
 * Turns an object file into a plain tree with its templates merged in, its parameters filled in
 * and its repeated children written out. ExpandWith collects the parameters into a Scope; Expand
 * then takes a base, from Use or an empty map, and Override lays the node over it. Children go
 * through MergeChildren and ApplyChild and so back to Expand. The methods share using_, the stack
 * of templates being expanded. Steps build new nodes, so the parsed templates can be reused.
 */
#include "engine/assets/Expander.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/assets/Arithmetic.h"
#include "engine/assets/Asset.h"
#include "engine/base/Static.h"

namespace engine::detail {

namespace {

constexpr std::string_view kTemplates = "templates";
/// More copies than any hotel needs; a larger count is a typing error that would stall the load.
constexpr int kMostRepeats = 10'000;
/// Texts written as whole numbers stay whole, so that they can fill an int field.
constexpr double kLargestWhole = 1e15;

/// Template files, parsed once a run: a hotel places the same few templates hundreds of times.
struct ParsedTemplates {
    std::map<std::filesystem::path, Node> files;

    // The returned reference must outlive later calls, because expanding one template may load
    // others while it is still being read. A std::map does not move its elements when it grows; a
    // vector or a copy-on-grow table would break this.
    const Node& Get(const std::filesystem::path& path) {
        const auto known = files.find(path);
        if (known != files.end()) return known->second;
        return files.emplace(path, Node::Load(path)).first->second;
    }
};

// A capital first letter is all that marks a behaviour; such keys can be merged and removed in
// Override, where other keys are replaced.
bool IsBehaviourKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Gives entries.size() when the key is missing, which callers compare against before they index.
std::size_t IndexOf(const std::vector<Node>& entries, std::string_view key) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Key() == key) return i;
    }
    return entries.size();
}

// Replacing in place keeps an entry's position in the order. The value must already carry its key,
// as that is what it is matched by.
void Put(std::vector<Node>& entries, Node value) {
    const std::size_t at = IndexOf(entries, value.Key());
    if (at < entries.size()) {
        entries[at] = std::move(value);
    } else {
        entries.push_back(std::move(value));
    }
}

Node EmptyMap(const Node& place) { return place.WithChildren(Node::Kind::Map, {}); }

std::string NumberText(double value) {
    // The size limit is also what keeps the cast within long long. A result of 3.0 is written "3"
    // and 2.5 stays "2.5".
    if (value == std::floor(value) && std::abs(value) < kLargestWhole) {
        return fmt::format("{}", static_cast<long long>(value));
    }
    return fmt::format("{}", value);
}

/// Maps merge key by key; anything else is replaced.
Node MergeValues(const Node& base, const Node& over) {
    // Laying {b: {d: 3}} over {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. A list is replaced
    // whole, and a null replaces the value too.
    if (!base.IsMap() || !over.IsMap()) return over;
    std::vector<Node> entries = base.Entries();
    for (const Node& entry : over.Entries()) {
        const std::size_t at = IndexOf(entries, entry.Key());
        Put(entries, at < entries.size() ? MergeValues(entries[at], entry) : entry);
    }
    return over.WithChildren(Node::Kind::Map, std::move(entries));
}

}  // namespace

Node Expander::ExpandTop(const Node& file, const std::string& name) { return ExpandWith(file, nullptr, nullptr, name); }

Node Expander::ExpandTemplate(const std::filesystem::path& path, const std::string& name) {
    // The file's own path goes on the stack first, so that a template which uses itself further
    // down is found out in Use.
    using_.push_back(path);
    Node result = ExpandWith(Service<ParsedTemplates>().Get(path), nullptr, nullptr, name);
    using_.pop_back();
    return result;
}

// `with` holds the values given and `usedAt` the place to blame for a missing one. Both are null
// for a file expanded by itself, whose parameters then all need defaults.
Node Expander::ExpandWith(const Node& file, const Node* with, const Node* usedAt, const std::string& name) {
    if (!file.IsMap() && !file.IsNull()) file.Fail("a file describes one object, as a map");
    Scope scope{{}, name};
    const Node* declared = file.Find("params");
    if (declared && !declared->IsMap() && !declared->IsNull()) declared->Fail("params are a map of names and defaults");
    for (const Node& param : declared ? declared->Entries() : std::vector<Node>{}) {
        const Node* given = with ? with->Find(param.Key()) : nullptr;
        // A parameter given as null counts as not given, so the default applies.
        if (given && !given->IsNull()) {
            scope.params.push_back(*given);
        } else if (!param.IsNull()) {
            // A default may be a sum, or the object's name, but no other parameter.
            scope.params.push_back(Substitute(param, Scope{{}, name}));
        } else {
            (usedAt ? *usedAt : param).Fail(fmt::format("the parameter '{}' must be set", param.Key()));
        }
    }
    if (with) {
        if (!with->IsMap() && !with->IsNull()) with->Fail("'with' is a map of parameters");
        for (const Node& given : with->Entries()) {
            // Without this check a misspelled parameter name would have no effect and no message.
            if (!declared || !declared->Find(given.Key())) given.Fail("the template has no such parameter");
        }
    }
    std::vector<Node> body;
    for (const Node& entry : file.Entries()) {
        // The declarations have done their work by now, and Override refuses a `params` key.
        if (entry.Key() != "params") body.push_back(entry);
    }
    return Expand(file.WithChildren(Node::Kind::Map, std::move(body)), scope, name);
}

Node Expander::Expand(const Node& node, const Scope& outer, const std::string& name) {
    if (!node.IsMap() && !node.IsNull()) node.Fail("an object is written as a map");
    // The parameters carry over from the surrounding file, but `$name` now means the object being
    // expanded.
    Scope scope{outer.params, name};
    if (node.Find("use")) return Override(Use(node, scope, name), node, scope);
    return Override(EmptyMap(node), node, scope);
}

Node Expander::Use(const Node& node, const Scope& scope, const std::string& name) {
    // The template's address may itself contain parameters, so it is filled in before the look-up.
    const Node use = Substitute(node["use"], scope);
    std::filesystem::path path;
    try {
        path = AssetFiles::Locate(kTemplates, use.Text());
    } catch (const DataError& error) {
        use.Fail(error.what());
    }
    // With A using B and B using A, the stack is [A, B] when A comes up again, and the message
    // reads "A > B > A". Without the check the expansion would recurse without end.
    if (std::find(using_.begin(), using_.end(), path) != using_.end()) {
        std::string chain;
        for (const auto& outer : using_) chain += fmt::format("{} > ", outer.stem().string());
        use.Fail(fmt::format("the template '{}' contains itself ({}{})", use.Text(), chain, path.stem().string()));
    }
    const Node* with = node.Find("with");
    // Filled in with the scope of the file that writes it, before the template's own scope exists:
    // in `with: {size: $big}`, big is a parameter of the user and size one of the template.
    const Node given = with ? Substitute(*with, scope) : Node{};
    using_.push_back(path);
    Node result = ExpandWith(Service<ParsedTemplates>().Get(path), with ? &given : nullptr, &use, name);
    using_.pop_back();
    return result;
}

// Lays `over` on a base that is already expanded. Only the entries of `over` are substituted, and
// `scope` must be the one they were written in; the base had its own parameters filled in earlier.
Node Expander::Override(const Node& base, const Node& over, const Scope& scope) {
    std::vector<Node> entries = base.Entries();
    for (const Node& entry : over.Entries()) {
        const std::string& key = entry.Key();
        if (key == "use") continue;
        if (key == "with") {
            if (!over.Find("use")) entry.Fail("'with' sets the parameters of a template, and there is no 'use'");
            continue;
        }
        if (key == "params") entry.Fail("params are declared at the top of a file");
        // Unroll strips these keys from a child before expanding it, so one that arrives here was
        // not written on a child.
        if (key == "places" || key == "repeat") entry.Fail("places and repeat make copies of a child, not of the top");
        const std::size_t at = IndexOf(entries, key);
        if (key == "children") {
            Put(entries, MergeChildren(at < entries.size() ? &entries[at] : nullptr, entry, scope));
        } else if (IsBehaviourKey(key) && entry.IsNull()) {
            // A behaviour written as null is taken off the object. Other keys with a null value
            // are stored as they are.
            if (at == entries.size()) entry.Fail("there is no such behaviour to remove");
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (IsBehaviourKey(key) && at < entries.size()) {
            // A behaviour that the base has keeps the settings that `over` leaves out; one that is
            // new is stored whole below.
            entries[at] = MergeValues(entries[at], Substitute(entry, scope));
        } else {
            Put(entries, Substitute(entry, scope));
        }
    }
    return base.WithChildren(Node::Kind::Map, std::move(entries));
}

Node Expander::MergeChildren(const Node* existing, const Node& over, const Scope& scope) {
    if (!over.IsMap() && !over.IsNull()) over.Fail("children are a map of names and objects");
    // Starting from the existing children keeps their order. The entries are applied one after
    // another to the same list, so "Frame/Bolt" can change a Frame added just before it.
    std::vector<Node> children = existing ? existing->Entries() : std::vector<Node>{};
    for (const Node& child : over.Entries())
        ApplyChild(children, Interpolate(child.Key(), child, scope, false), child, scope);
    return over.WithChildren(Node::Kind::Map, std::move(children)).WithKey("children");
}

void Expander::ApplyChild(std::vector<Node>& children, const std::string& key, const Node& over, const Scope& scope) {
    const std::size_t slash = key.find('/');
    // Without a slash, substr takes the whole key, so `at` serves the cases below as well.
    const std::size_t at = IndexOf(children, key.substr(0, slash));
    if (slash != std::string::npos) {
        // "Frame/Bolt: {...}" reads as "Frame: {children: {Bolt: {...}}}".
        if (at == children.size()) over.Fail(fmt::format("there is no child '{}' to change", key.substr(0, slash)));
        // Only the first step of the path is cut off. For "Frame/Bolt/Head" the inner key is
        // "Bolt/Head", which is cut again when the override reaches Frame's children.
        const Node inner = over.WithChildren(Node::Kind::Map, {over.WithKey(key.substr(slash + 1))});
        const Node wrapped = over.WithChildren(Node::Kind::Map, {inner.WithKey("children")});
        children[at] =
            Override(children[at], wrapped, Scope{scope.params, children[at].Key()}).WithKey(children[at].Key());
    } else if (over.IsNull()) {
        if (at == children.size()) over.Fail("there is no such child to remove");
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (over.Find("places") || over.Find("repeat")) {
        // Copies are put in by name, so one replaces an existing child that already has its name.
        for (Node& copy : Unroll(over, key, scope)) Put(children, std::move(copy));
    } else if (at < children.size() && over.IsMap() && !over.Find("use")) {
        // Without `use`, an existing child is changed; with it, the branch below builds the child
        // anew and replaces the old one. A value that is no map also goes below, where Expand
        // fails it.
        children[at] = Override(children[at], over, Scope{scope.params, key}).WithKey(key);
    } else {
        Put(children, Expand(over, scope, key).WithKey(key));
    }
}

std::vector<Node> Expander::Unroll(const Node& node, const std::string& key, const Scope& scope) {
    const Node* places = node.Find("places");
    const Node* repeat = node.Find("repeat");
    if (places && repeat) repeat->Fail("a child has either places or repeat");
    std::vector<Node> kept;
    for (const Node& entry : node.Entries()) {
        const bool placed = places && (entry.Key() == "at" || entry.Key() == "turn" || entry.Key() == "scale");
        // `places` and `repeat` point into the entries walked here, so addresses identify them.
        // With places, the child's own at, turn and scale are dropped, as each place brings its
        // own.
        if (&entry != places && &entry != repeat && !placed) kept.push_back(entry);
    }
    std::vector<Node> copies;
    const auto add = [&](std::vector<Node> placing) {
        std::vector<Node> entries = kept;
        for (Node& entry : placing) Put(entries, std::move(entry));
        // Names count from 1: a child "Lamp" with three copies becomes Lamp_1, Lamp_2 and Lamp_3,
        // and `$name` inside each gives that numbered name.
        const std::string name = fmt::format("{}_{}", key, copies.size() + 1);
        copies.push_back(Expand(node.WithChildren(Node::Kind::Map, std::move(entries)), scope, name).WithKey(name));
    };
    if (places) {
        const Node written = Substitute(*places, scope);
        for (const Node& place : written.Items()) {
            const std::vector<Node>& numbers = place.Items();
            if (numbers.size() < 3 || numbers.size() > 5) place.Fail("a place is [x, y, z], with turn and scale after");
            // The place [1, 0, 2, 90, 0.5] becomes at [1, 0, 2], turn 90 and scale 0.5; the last
            // two are left out when not written.
            std::vector<Node> placing{place.WithChildren(Node::Kind::List, {numbers.begin(), numbers.begin() + 3})};
            if (numbers.size() > 3) placing.push_back(numbers[3].WithKey("turn"));
            if (numbers.size() > 4) placing.push_back(numbers[4].WithKey("scale"));
            placing[0] = placing[0].WithKey("at");
            add(std::move(placing));
        }
        return copies;
    }
    const Node rule = Substitute(*repeat, scope);
    rule.AllowOnly({"count", "step"});
    const int count = rule["count"].Int();
    // Zero is allowed and yields no copies.
    if (count < 0 || count > kMostRepeats) rule["count"].Fail(fmt::format("a count from 0 to {}", kMostRepeats));
    const Vec3 step = rule["step"].AsVec3();
    const Node* firstAt = node.Find("at");
    const Vec3 start = firstAt ? Substitute(*firstAt, scope).AsVec3() : Vec3{0};
    for (int i = 0; i < count; ++i) {
        // The first copy stands at the start itself: at [1, 0, 0] with step [2, 0, 0] and count 3
        // gives x = 1, 3, 5. Multiplying, rather than adding the step up, keeps rounding errors
        // from piling up.
        const Vec3 at = start + step * static_cast<float>(i);
        std::vector<Node> numbers{rule.WithText(NumberText(at.x)), rule.WithText(NumberText(at.y)),
                                  rule.WithText(NumberText(at.z))};
        add({rule.WithChildren(Node::Kind::List, std::move(numbers)).WithKey("at")});
    }
    return copies;
}

// Walks lists and maps down to their scalars and rebuilds them around the results; a null comes
// back unchanged.
Node Expander::Substitute(const Node& node, const Scope& scope) const {
    if (node.IsScalar()) return SubstituteScalar(node, scope);
    if (!node.IsList() && !node.IsMap()) return node;
    std::vector<Node> children;
    const std::vector<Node>& originals = node.IsList() ? node.Items() : node.Entries();
    children.reserve(originals.size());
    for (const Node& child : originals) {
        Node value = Substitute(child, scope);
        // In keys only the braced form is replaced, so a bare `$` stays as written.
        if (node.IsMap()) value = value.WithKey(Interpolate(child.Key(), child, scope, false));
        children.push_back(std::move(value));
    }
    return node.WithChildren(node.GetKind(), std::move(children));
}

Node Expander::SubstituteScalar(const Node& node, const Scope& scope) const {
    const std::string& text = node.Text();
    if (text.size() > 1 && text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsNameChar)) {
        // A whole value may stand for a list or a map.
        if (const Node* param = Param(std::string_view(text).substr(1), scope)) return param->WithKey(node.Key());
        // Declared parameters are tried first, so one called "name" hides the object's name.
        if (text == "$name") return node.WithText(scope.name);
        node.Fail(fmt::format("there is no parameter '{}'", text.substr(1)));
    }
    if (text.find('$') == std::string::npos && !text.starts_with('=')) return node;
    // A sum also takes bare names: "= $width / 2" with a width of 3 becomes "= 3 / 2" and then
    // "1.5". In other text a bare `$` inside a longer value is kept.
    const bool sum = text.starts_with('=');
    std::string result = Interpolate(text, node, scope, sum);
    if (sum) result = NumberText(EvaluateArithmetic(std::string_view(result).substr(1), node));
    return node.WithText(std::move(result));
}

std::string Expander::Interpolate(const std::string& text, const Node& source, const Scope& scope, bool bare) const {
    if (text.find('$') == std::string::npos) return text;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string name;
        std::size_t end = i;
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            end = text.find('}', i);
            if (end == std::string::npos) source.Fail(fmt::format("'{}' has a '${{' without '}}'", text));
            name = text.substr(i + 2, end - i - 2);
        } else if (text[i] == '$' && bare) {
            // The loop ends one past the name; stepping back leaves `end` on the last character
            // used, as in the braced case, so that the outer ++i goes on right after it.
            for (end = i + 1; end < text.size() && IsNameChar(text[end]); ++end) name += text[end];
            --end;
        }
        // Covers ordinary characters, and also a `$` with no name after it, which is copied as it
        // stands.
        if (name.empty()) {
            result += text[i];
            continue;
        }
        if (const Node* param = Param(name, scope)) {
            // Only a value that consists of the parameter alone can become a list or a map; inside
            // a text there is no way to write one.
            if (!param->IsScalar()) source.Fail(fmt::format("the parameter '{}' is no single value", name));
            result += param->Text();
        } else if (name == "name") {
            result += scope.name;
        } else {
            source.Fail(fmt::format("there is no parameter '{}'", name));
        }
        // Goes on behind the placeholder in the original text, so what was inserted is not
        // searched for further parameters.
        i = end;
    }
    return result;
}

const Node* Expander::Param(std::string_view name, const Scope& scope) const {
    for (const Node& param : scope.params) {
        if (param.Key() == name) return &param;
    }
    // Null leaves it to the callers to try the object's name before they fail. A pointer that is
    // found points into `scope` and is valid only as long as its list.
    return nullptr;
}

}  // namespace engine::detail
