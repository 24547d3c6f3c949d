#pragma once

namespace QV {

/// The pages and tools that any platform must offer.
class IToolPlatform {
public:
    virtual ~IToolPlatform() = default;
    virtual bool HasPrivacy() = 0;
    virtual bool HasUserAgreement() = 0;
    virtual void ApplicationQuit() = 0;
    virtual void Privacy() = 0;
    virtual void UserAgreement() = 0;
    virtual void OpenExit() = 0;
    virtual void Update() = 0;
};

}  // namespace QV
