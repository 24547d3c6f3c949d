#pragma once

/// A collector of bills, as the venue it belongs to sees it.
class IMoneyCollector {
public:
    virtual void Initialize(bool isCanCollect) = 0;

protected:
    ~IMoneyCollector() = default;
};
