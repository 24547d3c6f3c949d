#include "sdk/CallLog.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

/// Tenths of a second are enough to line calls up with a script, and keep the lines short.
constexpr double kTimeSteps = 10;

Json ToJson(const CallLog::Arg& arg) {
    return std::visit(
        [](const auto& value) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, CallLog::Pairs>) {
                Json object = Json::object();
                for (const auto& [key, text] : value) object[key] = text;
                return object;
            } else {
                return value;
            }
        },
        arg);
}

}  // namespace

CallLog::CallLog(std::filesystem::path folder) : folder(std::move(folder)) {
    if (!this->folder.empty()) Open();
}

void CallLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto path = folder / kFileName;
    size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    file.open(path, std::ios::app | std::ios::binary);
    if (!file) engine::Log::Error(fmt::format("Cannot write {}", path.string()));
}

void CallLog::Rotate() {
    file.close();
    std::error_code error;
    std::filesystem::rename(folder / kFileName, folder / kOlderFileName, error);
    if (error) engine::Log::Error(fmt::format("Cannot rotate {}: {}", kFileName, error.message()));
    Open();
}

void CallLog::Record(std::string_view call, const std::vector<Arg>& args) {
    if (!file.is_open()) return;
    Json line = Json::object();
    line["t"] = std::round(engine::Time::RealNow() * kTimeSteps) / kTimeSteps;
    line["call"] = call;
    line["args"] = Json::array();
    for (const Arg& arg : args) line["args"].push_back(ToJson(arg));
    // Texts from remote data may hold anything; the dump replaces invalid bytes instead of throwing.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (size + text.size() > kMaxBytes && size > 0) Rotate();
    file << text;
    // Flushed at once, so that a crash keeps every line before it.
    file.flush();
    size += text.size();
}

}  // namespace sdk
