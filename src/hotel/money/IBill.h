#pragma once

enum class MoneySourceTarget;

/// One physical bill, as the hotel that makes it sees it.
class IBill {
public:
    /// Records where the money comes from and gives the bill its look.
    virtual void Init(MoneySourceTarget source) = 0;
    virtual void SetValue(float value) = 0;
    /// Throws the bill up; a collector may take it `collectDelay` seconds later. A negative force means the usual.
    virtual void Drop(float collectDelay, float force) = 0;

protected:
    ~IBill() = default;
};
