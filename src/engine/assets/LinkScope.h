#pragma once

#include <vector>

#include "engine/base/Static.h"
#include "engine/scene/Object.h"

namespace engine::detail {

/// The top objects of the tree whose references are being linked: paths that begin with '/' start among them, and
/// the upward search for a name ends with them. A scene has several; a template or a spawned object has one.
class LinkScope {
public:
    explicit LinkScope(std::vector<Object*> tops) : tops(std::move(tops)), outer(*current) { *current = this; }
    LinkScope(const LinkScope&) = delete;
    ~LinkScope() { *current = outer; }

    /// Null outside a build.
    static const LinkScope* Current() { return *current; }
    const std::vector<Object*>& Tops() const { return tops; }

private:
    static inline Static<const LinkScope*> current{nullptr};

    std::vector<Object*> tops;
    const LinkScope* outer;
};

}  // namespace engine::detail
