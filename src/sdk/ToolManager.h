#pragma once

#include <string_view>

namespace Qv {

/// Ends the application the platform's way.
class ToolManager {
public:
    static void ApplicationExit();
};

/// Calls a method of the current activity by name; here it is only recorded.
class AndroidBridge {
public:
    static void CallActivityFun(std::string_view name);
};

}  // namespace Qv
