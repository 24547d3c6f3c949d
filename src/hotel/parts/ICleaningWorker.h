#pragma once

/// A hired cleaner, as the dirt spots see it: whoever carries it fills a spot at its own rate, in silence.
class ICleaningWorker {
public:
    /// Fills a second.
    virtual float CleaningSpeed() const = 0;

protected:
    ~ICleaningWorker() = default;
};
