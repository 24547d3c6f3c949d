#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "sdk/CallLog.h"
#include "sdk/CardDeck.h"
#include "sdk/PublisherSettings.h"

namespace sdk {

/// What the two publisher stand-ins share: their settings, the record of calls, the open cards, and the callbacks
/// waiting for the next frame. Reached as Get(); made on first use, after the program has named its settings file.
class Publisher {
public:
    Publisher();
    Publisher(const Publisher&) = delete;

    static Publisher& Get();
    /// The file merged over the shipped settings. Read at once when the stand-ins are already running.
    static void UseSettingsFile(std::filesystem::path file);

    const PublisherSettings& Settings() const { return settings; }
    CallLog& Calls() { return calls; }
    CardDeck& Cards() { return cards; }

    /// Calls back at the start of the next frame, on the main thread: never inside the call that asked.
    void Post(std::function<void()> callback);

private:
    void Step();

    PublisherSettings settings;
    CallLog calls;
    CardDeck cards;
    std::vector<std::function<void()>> posted;
};

}  // namespace sdk
