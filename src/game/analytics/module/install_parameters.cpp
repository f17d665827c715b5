/*
 * Fills the user's properties with where the install came from. Loading a new record runs
 * InitializeUserData, which sets the two suffixes and reads any conversion data left in the
 * settings. UpdateWithAdjustAttribution then fills the first and the current attribution and saves
 * the record, and Populate writes both out, followed by one set of general keys. Those come from
 * the conversion data if it exists, otherwise from the first attribution.
 */
#include "game/analytics/module/install_parameters.h"

#include "engine/text/strings.h"

namespace frizo {
namespace {

struct Simplified {
    std::string_view network;
    std::string_view simplified;
};

// Several networks map to one short name. The match is on the whole name, case included, so a new
// spelling needs its own row.
constexpr Simplified kSimplifiedNetworks[] = {
    {"Google Ads ACI", "googleadwords_int"},
    {"Google Ads ACE", "googleadwords_int"},
    {"Google Ads Pre-registration", "googleadwords_int"},
    {"Google Ads Shopping", "googleadwords_int"},
    {"Google Ads Search", "googleadwords_int"},
    {"Google Ads Display", "googleadwords_int"},
    {"Google Ads Video", "googleadwords_int"},
    {"Facebook Installs", "Facebook Ads"},
    {"Off-Facebook Installs", "Facebook Ads"},
    {"Instagram Installs", "Facebook Ads"},
    {"Facebook Messenger Installs", "Facebook Ads"},
    {"Snapchat Audience Network", "snapchat_int"},
    {"Snapchat Installs", "snapchat_int"},
    {"Twitter Installs", "Twitter"},
    {"Twitter Audience Platform", "Twitter"},
};

}  // namespace

void InstallParameters::FromAdjust::UpdateWithAdjustAttribution(const platform::AttributionRecord& attribution) {
    adid = attribution.adid;
    network = attribution.network;
    adgroup = attribution.adgroup;
    campaign = attribution.campaign;
    creative = attribution.creative;
    clickLabel = attribution.clickLabel;
    trackerName = attribution.trackerName;
    trackerToken = attribution.trackerToken;
    costType = attribution.costType;
    // A missing cost is stored as 0, and m_haveCost tells it apart from a real cost of 0. m_suffix
    // is left alone because the keys depend on it.
    costAmount = attribution.costAmount.value_or(0);
    costCurrency = attribution.costCurrency;
    m_haveCost = attribution.costAmount.has_value();
}

// For the parameter "network" the first attribution gives "adjust_network_init" and the current
// one "adjust_network_act", so the two never share a key.
std::string InstallParameters::FromAdjust::KeyOf(std::string_view parameter) const {
    return fmt::format("adjust_{}_{}", parameter, m_suffix);
}

void InstallParameters::FromAdjust::Populate(AnalyticsData& userData) const {
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"adid", &adid},
        {"network", &network},
        {"adgroup", &adgroup},
        {"campaign", &campaign},
        {"creative", &creative},
        {"clickLabel", &clickLabel},
        {"trackerName", &trackerName},
        {"trackerToken", &trackerToken},
    };
    for (const auto& [name, value] : texts) {
        AddDistinct(userData, KeyOf(name), *value);
    }
    if (m_haveCost) {
        AddDistinct(userData, KeyOf("costType"), costType);
        AddDistinct(userData, KeyOf("costAmount"), costAmount);
        AddDistinct(userData, KeyOf("costCurrency"), costCurrency);
    }
}

// "Twitter Installs" becomes "Twitter"; a name that is not in the table comes back unchanged.
std::string InstallParameters::SimplifyNetworkName(const std::string& network) {
    const auto found = std::ranges::find(kSimplifiedNetworks, network, &Simplified::network);
    return found == std::end(kSimplifiedNetworks) ? network : std::string(found->simplified);
}

void InstallParameters::InitializeUserData() {
    m_adjustInit = {.m_suffix = "init"};
    m_adjustAct = {.m_suffix = "act"};
    const std::string stored = engine::Settings::GetString(kConversionDataKey);
    m_appsFlyerConversionData = {};
    if (!engine::Trim(stored).empty()) {
        m_appsFlyerConversionData =
            engine::FromJson<AppsFlyerConversionData>(stored).value_or(AppsFlyerConversionData{});
        // Set by hand after the parse, since exists is not among the JSON fields of the type.
        m_appsFlyerConversionData.exists = true;
    }
}

void InstallParameters::Populate(AnalyticsData& userData) const {
    // After a Timeout without an attribution, canBeSent() is true but this still adds nothing, so
    // no empty attribution keys reach the user's properties.
    if (!m_haveBeenReceived) {
        return;
    }
    m_adjustInit.Populate(userData);
    m_adjustAct.Populate(userData);
    const AppsFlyerConversionData& conversion = m_appsFlyerConversionData;
    if (conversion.exists) {
        // Keys and values are paired by index, so lists of different lengths add nothing. The
        // return below holds in that case too: the general keys are then not taken from the
        // attribution.
        if (conversion.m_keys.size() == conversion.m_values.size()) {
            for (size_t i = 0; i < conversion.m_keys.size(); ++i) {
                const std::string& value = conversion.m_values[i];
                AddDistinct(userData, conversion.m_keys[i],
                            value == STRING_NULL_VALUE ? AnalyticsValue() : AnalyticsValue(value));
            }
        }
        return;
    }
    AddDistinct(userData, "media_source", SimplifyNetworkName(m_adjustInit.network));
    AddDistinct(userData, "campaign", m_adjustInit.campaign);
    AddDistinct(userData, "af_siteid", m_adjustInit.adgroup);
    AddDistinct(userData, "adset", m_adjustInit.adgroup);
    AddDistinct(userData, "af_ad", m_adjustInit.creative);
}

void InstallParameters::UpdateWithAdjustAttribution(const platform::AttributionRecord& attribution) {
    // Only the first attribution reaches m_adjustInit. If A arrives and later B, init stays A and
    // act becomes B. A first attribution that comes after Timeout still counts as the first,
    // because Timeout does not touch m_haveBeenReceived.
    if (!m_haveBeenReceived) {
        m_adjustInit.UpdateWithAdjustAttribution(attribution);
        m_haveBeenReceived = true;
        m_canBeSentCompletion = true;
    }
    m_adjustAct.UpdateWithAdjustAttribution(attribution);
    Save();
}

}  // namespace frizo
