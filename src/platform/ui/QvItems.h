#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Behaviour.h"
#include "platform/ui/QvCanvasType.h"

namespace QV::UI {

/// The loose arguments an item is shown with; each item says what it reads.
using ShowArgs = std::vector<std::any>;

/// An item of the platform's own interface, registered by its type on the general root.
class QvItems : public engine::Behaviour {
public:
    QvCanvasType ItemType() const { return itemType; }

    /// Once, when the general root registers it.
    virtual void Init() {}
    virtual void Show(const ShowArgs& /*args*/) {}
    virtual void Hide() {}

    /// The first argument when it is text; none when it is missing or anything else.
    static std::optional<std::string> TextArg(const ShowArgs& args);

protected:
    QvCanvasType itemType = QvCanvasType::general;

    DESIGNER_FIELDS(itemType)
};

}  // namespace QV::UI
