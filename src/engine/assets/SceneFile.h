#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine::detail {

/// Builds the objects of the scene file assets/scenes/<address>.yaml under `root`, links their references and wakes
/// them (World::WakeTree). Throws a DataError, and leaves `root` empty, when the file is faulty.
void BuildScene(std::string_view address, Object& root);

/// Makes one object from the YAML text of a template, under `parent` (null: the top of the active scene), and wakes
/// it. Throws a DataError, and makes nothing, when the text is faulty.
Object& BuildObject(const std::string& yaml, Object* parent, std::string_view fileName = "(text)");

}  // namespace engine::detail
