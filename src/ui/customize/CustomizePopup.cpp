/*
 * Keeps the close button hooked from creation to destruction, and starts the tabs before marking
 * the popup as initialised.
 */
#include "ui/customize/CustomizePopup.h"

#include "core/ui/Tabs.h"

void CustomizePopup::OnCreate() {
    if (close) close->OnClick.Add(this, &CustomizePopup::OnClickClose);
}

void CustomizePopup::OnDestroy() {
    if (close) close->OnClick.Remove(this, &CustomizePopup::OnClickClose);
}

void CustomizePopup::Initialize(const PopupData& /*data*/) {
    if (tabs) tabs->Initialize();
    SetInitialized(true);
}
