/*
 * Static helpers for random text and chances, dates and time stamps, curves, number formatting,
 * bits and stored flags. They keep no state of their own: random picks draw on the engine's
 * generator, and BoolPrefs reads and writes the preference store. Several day and time questions
 * are passed on to Extensions.
 */
#include "core/util/CommonTools.h"

#include <algorithm>
#include <array>

#include "core/storage/PreferenceStore.h"
#include "core/util/Extensions.h"
#include "engine/base/Random.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kPunctuation = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
constexpr float kLeastChance = 1, kMostChance = 100;
/// The zero of time stamps: midnight in China.
constexpr auto kStampZero = 8h;
constexpr std::size_t kPlainDigits = 4;
/// For numbers of 5 to 20 digits, the most an unsigned 64-bit number has.
constexpr std::array<std::string_view, 16> kPowersOfTen = {"万", "十万", "百万", "千万", "亿", "十亿", "百亿", "千亿",
                                                           "兆", "十兆", "百兆", "千兆", "京", "十京", "百京", "千京"};
constexpr int kBitsInInt = 32;

engine::DateTime Epoch() { return engine::DateTime{}; }

}  // namespace

std::string CommonTools::GetRandomString(int length, bool useDigits, bool useLower, bool useUpper, bool usePunctuation,
                                         std::string_view custom) {
    // The chosen sets are joined into one pool, so a character that is in it twice is picked twice
    // as often.
    std::string pool(custom);
    if (useDigits) pool += kDigits;
    if (useLower) pool += kLower;
    if (useUpper) pool += kUpper;
    if (usePunctuation) pool += kPunctuation;
    std::string text;
    // With no set chosen there is nothing to pick from, so the text stays empty whatever the
    // length.
    if (pool.empty()) return text;
    for (int i = 0; i < length; ++i) text += engine::Random::Pick(pool);
    return text;
}

std::string CommonTools::RandomNumbers(int length) { return GetRandomString(length, true, false, false, false); }

std::string CommonTools::RandomString(int length) { return GetRandomString(length, false, true, true, false); }

bool CommonTools::RandomProbability(float percent) {
    // The roll lies between 1 and 100, so a percent of 1 or less never succeeds and one above 100
    // always does. For 50 the chance is about 49 in 99.
    return engine::Random::Range(kLeastChance, kMostChance) < percent;
}

bool CommonTools::IsSameDay(engine::DateTime first, engine::DateTime second) {
    return Extensions::IsSameDay(first, second, false);
}

// Counts elapsed time, not calendar days: from 23:00 to 01:00 the next night is false.
bool CommonTools::IsNewDay(engine::DateTime before, engine::DateTime after) { return after - before >= 24h; }

bool CommonTools::IsAfterDate(engine::DateTime before, engine::DateTime after) {
    return Extensions::IsAfterDay(before, after);
}

double CommonTools::InverseHours(engine::DateTime before, engine::DateTime after) {
    // Keeps fractions and sign: 90 minutes give 1.5, and -1.5 when the dates are swapped.
    return std::chrono::duration<double, std::ratio<3600>>(after - before).count();
}

std::int64_t CommonTools::GetTimeStamp(engine::DateTime date) {
    // Eight hours after Epoch() gives 0 and nine hours after gives 3600; earlier dates come out
    // negative.
    return std::chrono::duration_cast<std::chrono::seconds>(date - (Epoch() + kStampZero)).count();
}

engine::DateTime CommonTools::GetDateTime(std::int64_t seconds) {
    // The two clocks are read a moment apart, so the difference is rounded to whole minutes to get
    // the exact offset.
    const auto localOffset =
        std::chrono::round<std::chrono::minutes>(engine::Time::LocalNow() - engine::Time::UtcNow());
    return Epoch() + localOffset + std::chrono::seconds(seconds);
}

std::string CommonTools::FloatToTimeFormat(float seconds, bool hasHour) {
    return Extensions::FloatToTimeFormat(seconds, hasHour);
}

float CommonTools::GetAcceleratedSpeed(float startSpeed, float endSpeed, float distance) {
    // Follows from v² = u² + 2as: from 0 to 10 over a distance of 25 gives 2. Slowing down gives a
    // negative result, and the distance must not be 0.
    return (endSpeed * endSpeed - startSpeed * startSpeed) / (2 * distance);
}

engine::Vec3 CommonTools::GetBezierPoint(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t) {
    // Clamps t to stay on the curve; Bezier2 itself takes t as it comes.
    return Bezier2(start, control, end, engine::Clamp01(t));
}

engine::Vec3 CommonTools::Bezier2(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, float t) {
    const float u = 1 - t;
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * start + 2 * u * t * control + t * t * end;
}

std::vector<engine::Vec3> CommonTools::Bezier2Path(int count, engine::Vec3 start, engine::Vec3 control,
                                                   engine::Vec3 end) {
    std::vector<engine::Vec3> points;
    // A negative count cast to an unsigned size would ask for a huge reserve, so it is raised to 0
    // first.
    points.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Dividing by count leaves the end point out: a count of 4 gives t = 0, 0.25, 0.5 and
        // 0.75.
        points.push_back(Bezier2(start, control, end, static_cast<float>(i) / static_cast<float>(count)));
    }
    return points;
}

std::string CommonTools::CnCurrencyUnit(std::uint64_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() <= kPlainDigits) return digits;
    // Keeps the first digit and cuts the rest without rounding: 19999 has five digits, takes entry
    // 0 and gives "1万".
    return digits.substr(0, 1) + std::string(kPowersOfTen[digits.size() - kPlainDigits - 1]);
}

bool CommonTools::HasCNChars(std::string_view text) {
    // In UTF-8 every byte of a character beyond ASCII has its high bit set.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool CommonTools::GetBINPositionNValue(int value, int position) {
    // A shift of 32 or more would be undefined; the count wraps, as the game's numbers always have.
    const int bit = position < 0 ? 1 : position % kBitsInInt;
    // Positions count from 0 at the lowest bit: 5 is binary 101, so position 2 gives true and
    // position 1 false. A negative position reads bit 1.
    return ((static_cast<unsigned>(value) >> bit) & 1u) != 0;
}

bool CommonTools::BoolPrefs(std::string_view key, std::optional<bool> value) {
    // Without a value this only reads, with 1 as the fallback; a stored number other than 1 counts
    // as false.
    if (!value) return PreferenceStore::GetInt(key, 1) == 1;
    PreferenceStore::SetInt(key, *value ? 1 : 0);
    PreferenceStore::Save();
    return *value;
}
