/*
 * Records platform calls with the publisher; ApplicationExit then also asks the application to
 * quit, after its own call is in the record.
 */
#include "sdk/ToolManager.h"

#include "engine/scene/Application.h"
#include "sdk/Publisher.h"

namespace Qv {

void ToolManager::ApplicationExit() {
    sdk::Publisher::Get().Calls().Record("ApplicationExit");
    engine::Application::Current().RequestQuit();
}

void AndroidBridge::CallActivityFun(std::string_view name) {
    sdk::Publisher::Get().Calls().Record("CallActivityFun", {std::string(name)});
}

}  // namespace Qv
