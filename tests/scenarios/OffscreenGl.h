#pragma once

#include "engine/render/gl/OffscreenContext.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define SCENARIO_TESTS_UNDER_ASAN 1
#endif
#endif

/// Whether this machine can draw off screen. The GL driver keeps allocations until the process ends, so from here on
/// the leak checker looks away; each test runs in a process of its own.
inline bool CanDrawOffscreen() {
#ifdef SCENARIO_TESTS_UNDER_ASAN
    __lsan_disable();
#endif
    return engine::OffscreenContext::Create() != nullptr;
}
