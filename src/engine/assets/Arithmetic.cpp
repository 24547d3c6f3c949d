/*
 * Evaluates a text by recursive descent: Sum calls Product, which calls Factor, which reads a
 * number or goes back to Sum for a parenthesis, so * and / bind tighter than + and -. The methods
 * share the cursor `at`. A fault leaves through the source node's Fail, so no partial value is
 * returned.
 */
#include "engine/assets/Arithmetic.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::detail {

namespace {

/// A recursive-descent reader; designers write short sums, so the depth stays small, but it is capped all the same.
class Parser {
public:
    Parser(std::string_view text, const Node& source) : text(text), source(source) {}

    double Whole() {
        const double value = Sum();
        SkipSpace();
        // Sum stops at the first character it cannot use, so the second number of "1 2" is
        // reported here instead of being dropped.
        if (at != text.size()) Fault(fmt::format("unexpected '{}'", text.substr(at)));
        return value;
    }

private:
    static constexpr int kDeepest = 64;

    double Sum() {
        double value = Product();
        // Folding from the left makes 8 - 2 - 1 equal 5; recursing on the right side would give 7.
        for (char op = Peek(); op == '+' || op == '-'; op = Peek()) {
            ++at;
            value = op == '+' ? value + Product() : value - Product();
        }
        return value;
    }

    double Product() {
        double value = Factor();
        for (char op = Peek(); op == '*' || op == '/'; op = Peek()) {
            ++at;
            const double right = Factor();
            if (op == '/' && right == 0) Fault("division by zero");
            value = op == '*' ? value * right : value / right;
        }
        return value;
    }

    double Factor() {
        // Signs and parentheses both recurse through here, so this one counter bounds the stack:
        // the 65th open level fails.
        if (++depth > kDeepest) Fault("too deeply nested");
        double value = 0;
        const char next = Peek();
        if (next == '-' || next == '+') {
            ++at;
            value = next == '-' ? -Factor() : Factor();
        } else if (next == '(') {
            ++at;
            value = Sum();
            if (Peek() != ')') Fault("a ')' is missing");
            ++at;
        } else {
            value = Number();
        }
        --depth;
        return value;
    }

    double Number() {
        const char* begin = text.data() + at;
        double value = 0;
        // from_chars takes a decimal point whatever the locale, and skips no blanks itself;
        // Factor's Peek has done that already.
        const auto [stop, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error != std::errc{}) {
            Fault(at < text.size() ? fmt::format("expected a number at '{}'", text.substr(at)) : "a number is missing");
        }
        at += static_cast<std::size_t>(stop - begin);
        return value;
    }

    char Peek() {
        SkipSpace();
        return at < text.size() ? text[at] : '\0';
    }
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    }
    [[noreturn]] void Fault(std::string_view problem) const {
        source.Fail(fmt::format("in the sum '{}': {}", text, problem));
    }

    std::string_view text;
    const Node& source;
    std::size_t at = 0;
    int depth = 0;
};

}  // namespace

double EvaluateArithmetic(std::string_view expression, const Node& source) {
    const double value = Parser(expression, source).Whole();
    // An overflow such as 1e308 * 10 becomes infinity without a fault in the parser, and
    // from_chars also accepts "inf" and "nan".
    if (!std::isfinite(value)) source.Fail(fmt::format("the sum '{}' has no finite value", expression));
    return value;
}

}  // namespace engine::detail
