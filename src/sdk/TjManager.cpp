/*
 * Writes each statistics call to the publisher's call record under the method's own name, with the
 * arguments in the order given. The TJCustomEvent overloads share one name there and differ only
 * in their arguments.
 */
#include "sdk/TjManager.h"

#include "sdk/Publisher.h"

namespace Qv {

namespace {
// Goes through Get(), so an early event may be what builds the publisher.
void Record(std::string_view call, const std::vector<sdk::CallLog::Arg>& args) {
    sdk::Publisher::Get().Calls().Record(call, args);
}
}  // namespace

void TjManager::TJCustomEvent(std::string_view id) { Record("TJCustomEvent", {std::string(id)}); }

void TjManager::TJCustomEvent(std::string_view id, std::string_view label) {
    Record("TJCustomEvent", {std::string(id), std::string(label)});
}

// The pairs are passed as one argument after the id, not spread out into several.
void TjManager::TJCustomEvent(std::string_view id, const Pairs& values) {
    Record("TJCustomEvent", {std::string(id), values});
}

void TjManager::StartLevel(std::string_view level) { Record("StartLevel", {std::string(level)}); }

void TjManager::FinishLevel(std::string_view level, std::string_view extra) {
    Record("FinishLevel", {std::string(level), std::string(extra)});
}

void TjManager::FailLevel(std::string_view level, std::string_view extra) {
    Record("FailLevel", {std::string(level), std::string(extra)});
}

}  // namespace Qv
