#pragma once

/// Opens a locked thing of the hotel, such as a stand.
class IUnlocker {
public:
    virtual void Unlock() = 0;

protected:
    ~IUnlocker() = default;
};
