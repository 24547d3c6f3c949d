/*
 * Puts the prefix before a text and hands the line to the engine's log at info or error level. The
 * overloads with a context or a colour drop that argument and forward to the plain ones.
 */
#include "core/debug/Debug.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"

std::string Debug::Prefix() { return engine::Application::Current().Settings().productName + std::string(kPrefixEnd); }

void Debug::Log(std::string_view message) { engine::Log::Info(Prefix() + std::string(message)); }

void Debug::Log(std::string_view message, const engine::Tracked* /*context*/) { Log(message); }

void Debug::LogError(std::string_view message) { engine::Log::Error(Prefix() + std::string(message)); }

void Debug::LogError(std::string_view message, const engine::Tracked* /*context*/) { LogError(message); }

void Debug::CLog(std::string_view message, std::string_view /*color*/) { Log(message); }

// Adds no prefix; LogFormat's finished lines come through here.
void Debug::Info(std::string_view line) { engine::Log::Info(line); }
