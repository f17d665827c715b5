#pragma once

#include "game/analytics/module/user_data.h"
#include "platform/analytics/attribution.h"

namespace frizo {

// Where the install came from, kept for the install's life, and whether events may flow yet: they wait for the
// attribution until it arrives or the wait for it runs out, so that the events that reach the services carry it.
class InstallParameters : public JsonUserData<InstallParameters> {
  public:
    static constexpr const char* kUserDataKey = "Analytics_InstallParameters";
    static constexpr const char* kConversionDataKey = "Analytics_Conversion_Data";

    // One attribution as the user's properties carry it, under keys that end in its suffix.
    struct FromAdjust {
        std::string adid;
        std::string network;
        std::string adgroup;
        std::string campaign;
        std::string creative;
        std::string clickLabel;
        std::string trackerName;
        std::string trackerToken;
        std::string costType;
        double costAmount = 0;
        std::string costCurrency;
        std::string m_suffix;
        bool m_haveCost = false;
        JSON_FIELDS(adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType,
                    costAmount, costCurrency, m_suffix, m_haveCost)

        void UpdateWithAdjustAttribution(const platform::AttributionRecord& attribution);
        std::string KeyOf(std::string_view parameter) const;
        void Populate(AnalyticsData& userData) const;
    };

    // Another attribution service's view of the install, when one left it in the settings.
    struct AppsFlyerConversionData {
        std::vector<std::string> m_keys;
        std::vector<std::string> m_values;
        bool exists = false;
        JSON_FIELDS(m_keys, m_values)
    };

    FromAdjust m_adjustInit{.m_suffix = "init"};
    FromAdjust m_adjustAct{.m_suffix = "act"};
    AppsFlyerConversionData m_appsFlyerConversionData;
    bool m_haveBeenReceived = false;
    JSON_FIELDS(m_adjustInit, m_adjustAct, m_appsFlyerConversionData, m_haveBeenReceived, playerPrefsKey)

    // Its network name as the other service would give it.
    static std::string SimplifyNetworkName(const std::string& network);

    void InitializeUserData() override;
    void Populate(AnalyticsData& userData) const override;

    bool canBeSent() const { return m_haveBeenReceived || m_canBeSentCompletion; }
    void UpdateWithAdjustAttribution(const platform::AttributionRecord& attribution);
    // The wait is over: events flow, without the attribution.
    void Timeout() { m_canBeSentCompletion = true; }

  private:
    bool m_canBeSentCompletion = false;
};

}  // namespace frizo
