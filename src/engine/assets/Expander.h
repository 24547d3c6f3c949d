#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Node.h"

namespace engine::detail {

/// Turns the object descriptions of data files into plain ones: templates copied in with their parameters, overrides
/// merged, places and repeats unrolled, `$` and `=` texts worked out. What it returns has only `at`, `turn`, `scale`,
/// `active`, `children` and behaviours, each value still naming the file and line where it was written.
class Expander {
public:
    /// The top of a file that may declare `params`, with none set from outside.
    Node ExpandTop(const Node& file, const std::string& name);
    /// The template file at `path`, as a prototype is made from it.
    Node ExpandTemplate(const std::filesystem::path& path, const std::string& name);

private:
    struct Scope {
        std::vector<Node> params;
        std::string name;
    };

    Node ExpandWith(const Node& file, const Node* with, const Node* usedAt, const std::string& name);
    Node Expand(const Node& node, const Scope& scope, const std::string& name);
    Node Use(const Node& node, const Scope& scope, const std::string& name);
    Node Override(const Node& base, const Node& over, const Scope& scope);
    Node MergeChildren(const Node* existing, const Node& over, const Scope& scope);
    void ApplyChild(std::vector<Node>& children, const std::string& key, const Node& over, const Scope& scope);
    std::vector<Node> Unroll(const Node& node, const std::string& key, const Scope& scope);

    Node Substitute(const Node& node, const Scope& scope) const;
    Node SubstituteScalar(const Node& node, const Scope& scope) const;
    std::string Interpolate(const std::string& text, const Node& source, const Scope& scope, bool bare) const;
    const Node* Param(std::string_view name, const Scope& scope) const;

    /// The templates being expanded, outermost first, to catch one that contains itself.
    std::vector<std::filesystem::path> using_;
};

}  // namespace engine::detail
