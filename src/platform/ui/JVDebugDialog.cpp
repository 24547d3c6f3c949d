#include "platform/ui/JVDebugDialog.h"

#include "core/debug/Debug.h"
#include "engine/ui/Button.h"
#include "sdk/ToolManager.h"

void JVDebugDialog::OnCreate() {
    // the tap-counting button raises the plain button's click once the burst is complete
    if (const engine::Ref<engine::Button> button = Get<engine::Button>())
        button->OnClick.Add(this, &JVDebugDialog::BtnClick);
    else
        Debug::LogError("The debug screen's opener has no button on " + GetObject().Path());
}

void JVDebugDialog::BtnClick() {
    Debug::Log("Open JV");
    try {
        Qv::AndroidBridge::CallActivityFun(kActivityMethod);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a device without the debug screen simply has none
    }
}
