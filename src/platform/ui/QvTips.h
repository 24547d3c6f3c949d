#pragma once

#include <deque>

#include "engine/ui/Label.h"
#include "platform/ui/QvItems.h"

namespace QV::UI {

/// The toast line: each message rises and fades on its own copy of the toast, so several can show at once; a
/// finished toast waits in a queue for the next message.
class QvTips : public QvItems {
public:
    static constexpr float kRise = 200;
    static constexpr float kSeconds = 3;

    void Init() override;
    /// The first argument is the text; anything but text shows an empty toast.
    void Show(const ShowArgs& args) override;

private:
    engine::Object& TakeToast();

    /// Named for what it is, since the word "template" is taken.
    engine::Ref<engine::Object> toastTemplate;
    engine::Vec2 templateAnchorPos{0};
    engine::Vec2 templateSizeDelta{0};
    std::deque<engine::Ref<engine::Object>> queue;

    DESIGNER_FIELDS_WITH(QvItems, toastTemplate)
};

}  // namespace QV::UI
