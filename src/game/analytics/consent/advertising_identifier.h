#pragma once

#include <functional>
#include <string>

namespace frizo {

// Where the device's advertising identifier comes from. The answer is kept, so that it is asked of the device once
// an install, unless the device gave none that can be used.
class AAdvertisingIdentifier {
  public:
    static constexpr const char* kInvalidIdentifier = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* kCacheKey = "CACHED ADVERTISING IDENTIFIER";
    using OnIdentifier = std::function<void(const std::string&)>;

    virtual ~AAdvertisingIdentifier() = default;

    static bool IsValid(const std::string& identifier);

    virtual bool isTrackingAllowed() const = 0;
    virtual void RequestTrackingAuthorizationAsync(std::function<void()> done) { done(); }
    // The kept identifier when it is valid, else the device's, which is then kept (even the invalid one).
    void GetAsync(OnIdentifier callback);

  protected:
    virtual void GetInternal(OnIdentifier callback) = 0;
};

// A phone whose system asks for no permission to track: the identifier is the device's, unless the user limited
// tracking or the device failed to answer.
class GAID : public AAdvertisingIdentifier {
  public:
    bool isTrackingAllowed() const override { return true; }

  protected:
    void GetInternal(OnIdentifier callback) override;
};

// A device that has no advertising identifier.
class UnsupportedAdId : public AAdvertisingIdentifier {
  public:
    bool isTrackingAllowed() const override { return false; }

  protected:
    void GetInternal(OnIdentifier callback) override { callback(kInvalidIdentifier); }
};

}  // namespace frizo
