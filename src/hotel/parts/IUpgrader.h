#pragma once

/// An upgradable thing of the hotel, as the hotel sees it. It stands on an object with a BaseObject, whose id names it.
class IUpgrader {
public:
    virtual int Level() const = 0;
    /// Applies the upgrade limits; `isInitial` during the hotel's build.
    virtual void CheckUpgradeLimited(bool isInitial) = 0;
    /// Buys every level at once, for the debug panel.
    virtual void ForceFullUpgrade() = 0;
    virtual void Deinitialize() = 0;

protected:
    ~IUpgrader() = default;
};
