/*
 * Hands a toast to the interface's handler, or logs it without one.
 */
#include "platform/PlatformUiPort.h"

#include "core/debug/Debug.h"

namespace QV {

void PlatformUiPort::ShowTips(const std::string& tips) {
    if (*showTips)
        (*showTips)(tips);
    else
        Debug::Log("Toast: " + tips);
}

}  // namespace QV
