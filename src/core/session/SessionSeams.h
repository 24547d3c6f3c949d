#pragma once

#include <functional>

/// What the session asks of listeners that join it later, which fill these in when they start. Until then the
/// answers are the quiet ones.
namespace SessionSeams {

/// The analytics level counter that rewards scale with; level 0 while no listener counts.
std::function<int()>& AnalyticsLevel();

}  // namespace SessionSeams
