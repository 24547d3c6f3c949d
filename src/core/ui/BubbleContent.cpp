/*
 * Draws random pauses and random phrases, the phrases from lists filled by splitting the text
 * once.
 */
#include "core/ui/BubbleContent.h"

float BubbleContent::StaffDialogInterval() const {
    return engine::Random::Range(staffDialogMinInterval, staffDialogMaxInterval);
}

const std::string& BubbleContent::Pick(const std::string& text, std::vector<std::string>& phrases) {
    if (phrases.empty()) {
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            phrases.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // Pushed even when empty, so an empty text gives one empty phrase and the pick below has
        // an entry.
        phrases.push_back(text.substr(start));
    }
    return phrases[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrases.size())))];
}
