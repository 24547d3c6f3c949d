/*
 * Parses the text of a transition's conditions into a list of tests, and evaluates one such test
 * against a parameter's value. A ConditionReader walks the text once from left to right, and each
 * helper leaves the shared position where the next one starts. Parameter names are only copied
 * here: whether they exist and suit their test is settled later, when the controller resolves its
 * transitions.
 */
#include "engine/animation/AnimatorCondition.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

struct Operator {
    std::string_view text;
    AnimatorCondition::Test test;
};
// Longer operators first, so that ">=" is not read as ">".
constexpr Operator kOperators[] = {{">=", AnimatorCondition::Test::AtLeast}, {"<=", AnimatorCondition::Test::AtMost},
                                   {"==", AnimatorCondition::Test::Equal},   {"!=", AnimatorCondition::Test::NotEqual},
                                   {">", AnimatorCondition::Test::Greater},  {"<", AnimatorCondition::Test::Less}};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class ConditionReader {
public:
    ConditionReader(const Node& node) : node(node), text(node.Text()) {}

    // Reads at least one condition, so a text without a name fails. Anything left after the last
    // one is an error: "A B" stops at B, as no "and" joins them.
    std::vector<AnimatorCondition> ReadAll() {
        std::vector<AnimatorCondition> all;
        do {
            all.push_back(ReadOne());
            SkipSpaces();
        } while (TakeWord("and"));
        if (at != text.size()) Fail(fmt::format("'{}' is not understood", text.substr(at)));
        return all;
    }

private:
    AnimatorCondition ReadOne() {
        AnimatorCondition condition;
        SkipSpaces();
        // A '!' followed by '=' is not taken as a negation, so a text that begins with "!=" fails
        // for want of a name.
        const bool negated = at < text.size() && text[at] == '!' && (at + 1 >= text.size() || text[at + 1] != '=');
        if (negated) ++at;
        SkipSpaces();
        const std::size_t start = at;
        while (at < text.size() && IsNameChar(text[at])) ++at;
        if (at == start) Fail("a condition starts with a parameter's name");
        condition.parameter = std::string(text.substr(start, at - start));
        // Holds when no operator follows: "!HasBoxes" gives IsClear, "HasBoxes" gives IsSet.
        condition.test = negated ? AnimatorCondition::Test::IsClear : AnimatorCondition::Test::IsSet;
        SkipSpaces();
        for (const Operator& op : kOperators) {
            if (text.substr(at, op.text.size()) != op.text) continue;
            if (negated) Fail("a comparison cannot be negated");
            at += op.text.size();
            condition.test = op.test;
            condition.operand = ReadNumber();
            break;
        }
        return condition;
    }

    float ReadNumber() {
        SkipSpaces();
        // strtof needs a terminated string, which a view does not promise, hence the copy.
        const std::string rest(text.substr(at));
        char* end = nullptr;
        const float number = std::strtof(rest.c_str(), &end);
        if (end == rest.c_str()) Fail("a comparison needs a number");
        at += static_cast<std::size_t>(end - rest.c_str());
        return number;
    }

    bool TakeWord(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        // The word must end here, so "and" is not taken from the front of "android".
        if (at + word.size() < text.size() && IsNameChar(text[at + word.size()])) return false;
        at += word.size();
        return true;
    }

    void SkipSpaces() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }

    [[noreturn]] void Fail(std::string_view problem) const { node.Fail(problem); }

    // Held by reference, so the reader must not outlive the node.
    const Node& node;
    std::string_view text;
    std::size_t at = 0;
};

}  // namespace

bool AnimatorCondition::Holds(float number, int whole, bool flag, AnimatorParameterType type) const {
    // Only an Int is compared through its whole number, converted to float; the flag tests ignore
    // this value.
    const float value = type == AnimatorParameterType::Int ? static_cast<float>(whole) : number;
    switch (test) {
        case Test::IsSet:
            return flag;
        case Test::IsClear:
            return !flag;
        case Test::Greater:
            return value > operand;
        case Test::Less:
            return value < operand;
        case Test::AtLeast:
            return value >= operand;
        case Test::AtMost:
            return value <= operand;
        case Test::Equal:
            return value == operand;
        case Test::NotEqual:
            return value != operand;
    }
    return false;
}

AnimatorConditions AnimatorConditions::FromData(const Node& node) {
    AnimatorConditions conditions;
    conditions.source = node;
    // A null node leaves the list empty, which the controller accepts only for a transition with
    // an exit time.
    if (!node.IsNull()) conditions.all = ConditionReader(node).ReadAll();
    return conditions;
}

}  // namespace engine
