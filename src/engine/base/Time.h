#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

/// 100 ns: fine enough for stored dates, coarse enough to reach back to the year 1.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer stall counts as this much.
inline constexpr float kLongestFrame = 0.25f;

/// Game seconds since the last frame; kFixedStep inside a fixed step.
float Delta();
/// Like Delta, but untouched by the time scale.
float RealDelta();
/// Game seconds since the application began.
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The wall clock, which is virtual when the application was given a start date.
DateTime UtcNow();
/// Equal to UtcNow on a virtual clock.
DateTime LocalNow();

namespace detail {
/// The application's side of the clock.
void Start(std::optional<DateTime> virtualStart);
/// A frame that took `realSeconds`; a stall counts as kLongestFrame. Returns how many fixed steps are due.
int BeginFrame(float realSeconds);
void SetInFixedStep(bool inside);
}  // namespace detail

}  // namespace Time
}  // namespace engine
