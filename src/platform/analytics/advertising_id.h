#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/service.h"
#include "platform/stand_in/kept_identifier.h"

namespace platform {

// The device's advertising identifier, as a phone without a tracking prompt gives it. Reach it with
// engine::Use<platform::AdvertisingId>().
class AdvertisingId : public engine::Service {
  public:
    struct Answer {
        std::string identifier;
        bool trackingEnabled = false;
        std::string error;  // Empty when there was none.
    };
    using OnAnswer = std::function<void(const Answer&)>;

    static std::unique_ptr<AdvertisingId> MakeDefault();

    // False when the device cannot be asked at all. Otherwise the callback hears the answer in a later frame.
    virtual bool Request(OnAnswer callback) = 0;
};

// Notes every request in the data folder ("advertising_id.jsonl"). Its identifier is made once and kept there; the
// user may limit tracking, or the device fail or be unable to answer.
class DesktopAdvertisingId : public AdvertisingId {
  public:
    static constexpr const char* kFileName = "advertising_id.jsonl";
    enum class Mode { Tracking, Limited, Failing, Unable };

    static DesktopAdvertisingId& Get();

    Mode mode = Mode::Tracking;

    DesktopAdvertisingId();

    bool Request(OnAnswer callback) override;
    void Run(engine::Phase phase) override;

  private:
    std::string Identifier();

    KeptIdentifier identifier;
    std::vector<OnAnswer> waiting;
};

}  // namespace platform
