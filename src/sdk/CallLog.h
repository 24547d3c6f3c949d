#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

/// Writes each ad, page and tracking call that reaches the stand-ins to events.jsonl in the data folder, one JSON line
/// each, so that a run can be checked afterwards. Nothing leaves the machine. With no data folder it writes nothing.
class CallLog {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Arg = std::variant<std::string, std::int64_t, double, bool, Pairs>;

    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::string_view kOlderFileName = "events.1.jsonl";
    /// Past this the file becomes the older one, which replaces the one before it: both together stay under 4 MiB.
    static constexpr std::uintmax_t kMaxBytes = 2u << 20;

    explicit CallLog(std::filesystem::path folder);

    void Record(std::string_view call, const std::vector<Arg>& args = {});

private:
    void Open();
    void Rotate();

    std::filesystem::path folder;
    std::ofstream file;
    std::uintmax_t size = 0;
};

}  // namespace sdk
