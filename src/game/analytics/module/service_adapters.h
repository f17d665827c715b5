#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/analytics/module/analytics_settings.h"
#include "game/analytics/module/analytics_value.h"
#include "platform/analytics/analytics_services.h"

namespace frizo {

// The module's doors to three of its services. Each has a form that uses the service and one that does nothing, for a
// service that the settings leave off.
class IAmplitudeAdapter {
  public:
    virtual ~IAmplitudeAdapter() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData) = 0;
    virtual void UploadEvents() = 0;
    virtual void TrackRevenue(std::string_view itemId, int quantity, double priceUsd) = 0;
};

class IFirebaseAdapter {
  public:
    virtual ~IFirebaseAdapter() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsData& eventData) = 0;
};

class IFacebookAdapter {
  public:
    virtual ~IFacebookAdapter() = default;
    virtual void Initialize() = 0;
    virtual void SetCollectAdvertiserID(bool collect) = 0;
};

class AmplitudeAdapterEnabled : public IAmplitudeAdapter {
  public:
    AmplitudeAdapterEnabled(const AnalyticsModuleSettings& settings, std::optional<std::string> customUserId)
        : m_settings(settings), m_customUserId(std::move(customUserId)) {}

    void Initialize() override;
    // Every event replaces the whole set of the user's properties.
    void TrackEvent(std::string_view name, const AnalyticsData& eventData, const AnalyticsData& userData) override;
    void UploadEvents() override;
    void TrackRevenue(std::string_view itemId, int quantity, double priceUsd) override;

  private:
    const AnalyticsModuleSettings& m_settings;
    std::optional<std::string> m_customUserId;
};

class AmplitudeAdapterDisabled : public IAmplitudeAdapter {
  public:
    void Initialize() override;
    void TrackEvent(std::string_view, const AnalyticsData&, const AnalyticsData&) override {}
    void UploadEvents() override {}
    void TrackRevenue(std::string_view, int, double) override {}
};

// Events wait until the service has checked that the device has what it needs; after a failed check they are dropped.
class FirebaseAdapterEnabled : public IFirebaseAdapter {
  public:
    using Parameters = std::vector<platform::AnalyticsParameter>;

    // A number written as text becomes a number; a key's spaces become underscores.
    static Parameters Convert(const AnalyticsData& eventData);

    void Initialize() override;
    void TrackEvent(std::string_view name, const AnalyticsData& eventData) override;

  private:
    void OnDependencies(platform::AnalyticsServices::DependencyStatus status);

    std::vector<std::pair<std::string, Parameters>> m_eventsToTrack;
    std::optional<bool> m_hasDependenciesOk;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class FirebaseAdapterDisabled : public IFirebaseAdapter {
  public:
    void Initialize() override;
    void TrackEvent(std::string_view name, const AnalyticsData& eventData) override;
};

class FacebookAdapterEnabled : public IFacebookAdapter {
  public:
    explicit FacebookAdapterEnabled(const AnalyticsModuleSettings& settings) : m_settings(settings) {}
    void Initialize() override;
    void SetCollectAdvertiserID(bool collect) override;

  private:
    const AnalyticsModuleSettings& m_settings;
};

class FacebookAdapterDisabled : public IFacebookAdapter {
  public:
    void Initialize() override;
    void SetCollectAdvertiserID(bool) override {}
};

}  // namespace frizo
