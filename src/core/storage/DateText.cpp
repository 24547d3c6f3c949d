/*
 * Turns dates into text and back. Both writers cut the moment into calendar date and time of day
 * with Split, then format the pieces; reading runs a Reader once over the text from left to right.
 * FromJson only strips the outer spaces and the quotes and leaves the rest to Parse, so one set of
 * rules decides what a date is. Text that does not fit gives an empty optional, not a partial
 * date.
 */
#include "core/storage/DateText.h"

#include <fmt/format.h>

#include <cctype>

namespace {

using namespace std::chrono;

constexpr int kFractionDigits = 7;  // the 100 ns ticks of a DateTime

struct Civil {
    year_month_day date;
    hh_mm_ss<engine::TimeSpan> time;
};

Civil Split(engine::DateTime moment) {
    // Floor, not truncation: a moment before 1970 has a negative count, and rounding towards zero
    // would pick the following day and a negative time of day.
    const auto day = floor<days>(moment);
    return {year_month_day{day}, hh_mm_ss<engine::TimeSpan>{moment - day}};
}

/// Reads exactly `width` digits, or up to it when `exact` is false.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    // Stops at `width` digits even if more follow, and moves past the digits it read even when it
    // fails. The widest call asks for 7 digits, which an int holds.
    bool Number(int& value, int width, bool exact = true) {
        int digits = 0;
        value = 0;
        while (digits < width && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return exact ? digits == width : digits > 0;
    }
    // Takes one character if it is among `options`; otherwise the position stays, which lets Parse
    // try optional parts.
    bool Take(std::string_view options) {
        if (at >= text.size() || options.find(text[at]) == std::string_view::npos) return false;
        ++at;
        return true;
    }
    void SkipSpaces() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    bool AtEnd() const { return at == text.size(); }
    std::size_t Position() const { return at; }

private:
    std::string_view text;
    std::size_t at = 0;
};

}  // namespace

namespace DateText {

std::string Format(engine::DateTime date) {
    const Civil civil = Split(date);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(civil.date.year()),
                       static_cast<unsigned>(civil.date.month()), static_cast<unsigned>(civil.date.day()),
                       civil.time.hours().count(), civil.time.minutes().count(), civil.time.seconds().count());
}

std::optional<engine::DateTime> Parse(std::string_view text) {
    Reader reader(text);
    reader.SkipSpaces();
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    if (!reader.Number(y, 4) || !reader.Take("-/") || !reader.Number(m, 2, false) || !reader.Take("-/") ||
        !reader.Number(d, 2, false)) {
        return std::nullopt;
    }
    engine::TimeSpan fraction{0};
    if (reader.Take(" T")) {
        if (!reader.Number(hour, 2, false) || !reader.Take(":") || !reader.Number(minute, 2)) return std::nullopt;
        if (reader.Take(":") && !reader.Number(second, 2)) return std::nullopt;
        if (reader.Take(".")) {
            const std::size_t start = reader.Position();
            int digits = 0;
            if (!reader.Number(digits, kFractionDigits, false)) return std::nullopt;
            // Pads the fraction to full ticks: ".25" reads as 25 with width 2, and five more zeros
            // make 2500000 ticks, a quarter of a second.
            for (auto width = reader.Position() - start; width < kFractionDigits; ++width) digits *= 10;
            fraction = engine::TimeSpan{digits};
            int rest = 0;
            // Digits beyond the seventh are dropped without rounding.
            while (reader.Number(rest, 1)) {
            }
        }
        // The 'Z' is optional and shifts nothing. An offset such as "+02:00" stays unread and
        // fails the AtEnd check below.
        reader.Take("Z");
    }
    reader.SkipSpaces();
    const year_month_day date{year{y}, month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    // The digits alone do not make a date: ok() turns away February 30 or month 13, and text left
    // over rejects the whole.
    if (!reader.AtEnd() || y < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return engine::DateTime{sys_days{date}} + hours{hour} + minutes{minute} + seconds{second} + fraction;
}

std::string ToJson(engine::DateTime utc) {
    const Civil civil = Split(utc);
    std::string text =
        fmt::format("\"{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(civil.date.year()),
                    static_cast<unsigned>(civil.date.month()), static_cast<unsigned>(civil.date.day()),
                    civil.time.hours().count(), civil.time.minutes().count(), civil.time.seconds().count());
    if (const auto ticks = civil.time.subseconds().count(); ticks != 0) {
        std::string digits = fmt::format("{:07}", ticks);
        // Cuts trailing zeros: 2500000 ticks become ".25", and 50 ticks, padded to "0000050",
        // become ".000005". Ticks are not 0 here, so a digit always remains.
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text + "Z\"";
}

std::optional<engine::DateTime> FromJson(std::string_view json) {
    while (!json.empty() && std::isspace(static_cast<unsigned char>(json.front()))) json.remove_prefix(1);
    while (!json.empty() && std::isspace(static_cast<unsigned char>(json.back()))) json.remove_suffix(1);
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') return std::nullopt;
    return Parse(json.substr(1, json.size() - 2));
}

}  // namespace DateText
