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

enum class TrackingAuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

// What an iPhone tells of its tracking. Without a native side: system "0.0", tracking off and no identifier.
struct IosDeviceFacts {
    std::string systemVersion = "0.0";
    bool advertisingTrackingEnabled = false;
    std::string advertisingIdentifier;
    std::function<TrackingAuthorizationStatus()> GetTrackingAuthorizationStatusExtern = [] {
        return TrackingAuthorizationStatus::NOT_DETERMINED;
    };
    // Shows the system's prompt, and calls back once the player has answered.
    std::function<void(std::function<void()>)> RequestTrackingAuthorizationExtern =
        [](const std::function<void()>& done) { done(); };
};

// An iPhone, which from system 14 on tracks only with the player's leave, asked once by the system's prompt.
class IDFA : public AAdvertisingIdentifier {
  public:
    IDFA() = default;
    explicit IDFA(IosDeviceFacts deviceFacts) : facts(std::move(deviceFacts)) {}

    bool isTrackingAllowed() const override;
    void RequestTrackingAuthorizationAsync(std::function<void()> done) override;

  protected:
    void GetInternal(OnIdentifier callback) override { callback(facts.advertisingIdentifier); }

  private:
    // Major and minor, as 14 and 5 for "14.5.1".
    std::pair<int, int> SystemVersion() const;

    IosDeviceFacts facts;
};

// A device that has no advertising identifier.
class UnsupportedAdId : public AAdvertisingIdentifier {
  public:
    bool isTrackingAllowed() const override { return false; }

  protected:
    void GetInternal(OnIdentifier callback) override { callback(kInvalidIdentifier); }
};

}  // namespace frizo
