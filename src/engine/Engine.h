#pragma once

// What nearly every behaviour needs. Tweens, physics, navigation, animation, cameras, the interface, drawing and sound
// have headers of their own.

#include <fmt/core.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
