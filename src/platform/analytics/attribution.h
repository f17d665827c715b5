#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/data/json.h"
#include "engine/data/ordered_map.h"

namespace platform {

// Where an install came from, as the attribution service found it.
struct AttributionRecord {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    JSON_FIELDS(adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
                costAmount, costCurrency)
};

// The attribution service: it learns, some time after the first start, where the install came from, and counts the
// events it is sent. Reach it with engine::Use<platform::Attribution>().
class Attribution : public engine::Service {
  public:
    struct Config {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool allowSuppressLogLevel = false;
        bool sendInBackground = false;
        bool eventBuffering = false;
        std::string urlStrategy;
        bool needsCost = false;
        std::string sceneName;
        JSON_FIELDS(environment, logLevel, allowSuppressLogLevel, sendInBackground, eventBuffering, urlStrategy,
                    needsCost, sceneName)
    };

    struct Event {
        std::string token;
        std::optional<double> revenue;
        std::string currency;
        std::string transactionId;
        engine::OrderedMap<std::string, std::string> callbackParameters;
        JSON_FIELDS(token, revenue, currency, transactionId, callbackParameters)
    };

    using OnAttributionChanged = std::function<void(const AttributionRecord&)>;

    static std::unique_ptr<Attribution> MakeDefault();

    // The callback hears each attribution, in a later frame than this call.
    virtual void Start(const Config& config, OnAttributionChanged onAttributionChanged) = 0;
    virtual void TrackEvent(const Event& event) = 0;
};

// Notes every call in the data folder ("attribution.jsonl") and answers as it is told: at once (in the next frame),
// after some seconds, or never. What it answers is an organic install unless it is given another record.
class DesktopAttribution : public Attribution {
  public:
    static constexpr const char* kFileName = "attribution.jsonl";
    enum class Answer { Now, Late, Never };

    static DesktopAttribution& Get();

    Answer answer = Answer::Now;
    float lateSeconds = 0;
    AttributionRecord record{.network = "Organic", .trackerName = "Organic"};

    // Sends the record now, if the service has been started; again if it had already.
    void AnswerNow();

    void Start(const Config& config, OnAttributionChanged onAttributionChanged) override;
    void TrackEvent(const Event& event) override;
    void Run(engine::Phase phase) override;

  private:
    OnAttributionChanged listener;
    std::optional<double> startedAt;
    bool answered = false;
};

}  // namespace platform
