/*
 * Switches two objects in opposition, so that one look replaces the other.
 */
#include "core/ui/ListItem.h"

void ListItem::SetActiveState(bool value) {
    if (ActiveState) ActiveState->SetActive(value);
    if (InctiveState) InctiveState->SetActive(!value);
}
