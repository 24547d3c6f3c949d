#pragma once

#include "engine/Engine.h"

class TabBtn;
class TabContent;

/// One tab: its button and its page.
struct TabData {
    engine::Ref<TabBtn> button;
    engine::Ref<TabContent> content;

    DESIGNER_FIELDS(button, content)
};
