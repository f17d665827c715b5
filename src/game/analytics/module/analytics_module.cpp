// The module's start, its trackers and the user data that it gathers.
#include "game/analytics/module/analytics_module.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "game/analytics/consent/user_consent_module.h"
#include "game/analytics/module/analytics_module_tracker.h"

namespace frizo {
namespace {

// What outlasts the module's object: the app's restarts reach the module through this.
struct AnalyticsModuleState : Service {
    // Turns true late in StartModule, once the services and the session are started; until then
    // GetAllUserData gives an empty map.
    bool isInitialized = false;
    // Set before the start runs, so it shows that a start was made, not that it ended.
    Handle<AnalyticsModule> instance;
    Handle<AnalyticsModuleSettings> settings;
    // One map serves all calls: GetAllUserData clears and refills it, so a reference it returned
    // changes with the next call.
    AnalyticsData allUserData;
};

AnalyticsModuleState& State() {
    return Use<AnalyticsModuleState>();
}

}  // namespace

REGISTER_COMPONENT(AnalyticsModule);

void AnalyticsModule::Initialize(std::optional<std::string> customUserId) {
    // Tests the instance rather than isInitialized, so a second call is also refused while the
    // first start is still waiting.
    if (State().instance) {
        return AnalyticsDebug::LogError("Analytics Module was already initialized!");
    }
    Node& node = Scenes::ActiveRoot().CreateChild(kNodeName);
    Scenes::KeepAcrossLoads(node);
    AnalyticsModule& module = node.AddComponent<AnalyticsModule>();
    State().instance = Handle<AnalyticsModule>(&module);
    module.StartRoutine(module.StartModule(std::move(customUserId)));
}

bool AnalyticsModule::isInitialized() {
    return State().isInitialized;
}

const AnalyticsModuleSettings& AnalyticsModule::settings() {
    AnalyticsModuleState& state = State();
    // A call before the start loads the settings and keeps them; StartModule loads them again and
    // replaces the handle.
    if (!state.settings) {
        state.settings = AnalyticsModuleSettings::Load();
    }
    return *state.settings;
}

Handle<AnalyticsModule> AnalyticsModule::Instance() {
    return State().instance;
}

const AnalyticsData& AnalyticsModule::GetAllUserData() {
    AnalyticsModuleState& state = State();
    state.allUserData.clear();
    if (!state.isInitialized) {
        AnalyticsDebug::LogError("Analytics Module needs to be initialized!");
        return state.allUserData;
    }
    // Trackers add their data in executionOrder, and the install parameters come last.
    for (AScriptableTracker* tracker : state.instance->m_trackers) {
        tracker->GetUserData().Populate(state.allUserData);
    }
    state.instance->m_installParameters->Populate(state.allUserData);
    return state.allUserData;
}

std::optional<AnalyticsValue> AnalyticsModule::GetUserData(const std::string& key) {
    const AnalyticsData& all = GetAllUserData();
    if (!all.contains(key)) {
        AnalyticsDebug::Log("Not found value for key: {}", key);
        // Also the answer while the module is uninitialised, because the map is then empty.
        return std::nullopt;
    }
    return all.at(key);
}

// A failed start leaves the module uninitialised, so that the game's events are dropped rather than half handled.
Routine AnalyticsModule::StartModule(std::optional<std::string> customUserId) {
    State().settings = AnalyticsModuleSettings::Load();
    m_eventsToTrack = TrackEventCacheDataQueue::Load();
    m_installParameters = UserDataLoader::Load<InstallParameters>(InstallParameters::kUserDataKey);
    AnalyticsDebug::Log("Pending events? {}\nhave install parameters been received? {}", m_eventsToTrack.Count(),
                        m_installParameters->m_haveBeenReceived);
    TakeTrackers();
    // The adapters and the reading of the identifier dereference this tracker, so the start stops
    // here, before anything is subscribed.
    if (!m_analyticsTracker) {
        AnalyticsDebug::LogError("The trackers hold no AnalyticsModuleTracker: the module cannot start");
        co_return;
    }
    // Subscribed before the first wait, so events raised while the player is asked for permission
    // already reach the module.
    TrackerEvents& events = Use<TrackerEvents>();
    events.onRevenueTracked.Add(
        this, [this](std::string_view item, int quantity, double price) { TrackRevenue(item, quantity, price); });
    events.onEventTracked.Add(this, [this](std::string_view name, const AnalyticsData* data, ETrackingEndpoint to) {
        OnEvenTracked(name, data, to);
    });
    MakeAdapters(customUserId);
    // Needs the adapters but comes before they start, so Facebook is told whether it may collect
    // the advertiser ID before its Initialize.
    co_await ReadAdvertisingIdentifier();
    m_amplitude->Initialize();
    m_firebase->Initialize();
    m_facebook->Initialize();
    m_adjust->Initialize(*m_installParameters);
    m_analyticsTracker->StartSession();
    // Set before the trackers' Initialize, so that they can already ask for the user data there.
    State().isInitialized = true;
    for (AScriptableTracker* tracker : m_trackers) {
        tracker->Initialize();
    }
    // This wait lies between isInitialized and running, so the two can differ for many frames.
    co_await Until([this] { return m_installParameters->canBeSent(); });
    running = true;
}

void AnalyticsModule::TakeTrackers() {
    AnalyticsDebug::Log("Getting Trackers");
    m_trackers.clear();
    for (const std::string& name : settings().trackers) {
        if (AScriptableTracker* const tracker = TrackerAssets::Find(name)) {
            m_trackers.push_back(tracker);
        } else {
            AnalyticsDebug::LogError("There is no tracker called {}", name);
        }
    }
    // The first match in the settings' order is taken, as the sort comes later. The sort moves
    // only pointers, so the one kept here stays good.
    const auto session = std::ranges::find_if(
        m_trackers, [](AScriptableTracker* tracker) { return dynamic_cast<AnalyticsModuleTracker*>(tracker); });
    m_analyticsTracker = session == m_trackers.end() ? nullptr : static_cast<AnalyticsModuleTracker*>(*session);
    // Lowest order first: 3, 1, 2 becomes 1, 2, 3. Trackers of equal order may end up either way,
    // as this sort isn't stable.
    std::ranges::sort(m_trackers, {}, &AScriptableTracker::executionOrder);
}

void AnalyticsModule::MakeAdapters(const std::optional<std::string>& customUserId) {
    const AnalyticsModuleSettings& config = settings();
    // Each service gets an adapter, enabled or disabled, so the module can call all four without
    // asking which are on.
    if (config.enableAmplitude()) {
        m_amplitude = std::make_unique<AmplitudeAdapterEnabled>(config, customUserId);
    } else {
        m_amplitude = std::make_unique<AmplitudeAdapterDisabled>();
    }
    if (config.enableFirebase()) {
        m_firebase = std::make_unique<FirebaseAdapterEnabled>();
    } else {
        m_firebase = std::make_unique<FirebaseAdapterDisabled>();
    }
    if (config.enableFacebook()) {
        m_facebook = std::make_unique<FacebookAdapterEnabled>(config);
    } else {
        m_facebook = std::make_unique<FacebookAdapterDisabled>();
    }
    if (config.enableAdjust()) {
        // This adapter keeps references to the settings and the tracker, so both must outlive it.
        m_adjust = std::make_unique<AdjustAdapterEnabled>(
            config, *m_analyticsTracker,
            Bind([this](const platform::AttributionRecord& attribution) { OnAdjustAttributionChanged(attribution); }),
            [this](Routine routine) { StartRoutine(std::move(routine)); });
    } else {
        m_adjust = std::make_unique<AdjustAdapterDisabled>();
    }
}

Routine AnalyticsModule::ReadAdvertisingIdentifier() {
    AAdvertisingIdentifier& source = UserConsentModule::advertisingIdentifier();
    Pending<> asked;
    source.RequestTrackingAuthorizationAsync(asked.Setter());
    // The permission is settled before the identifier is asked for, and the start doesn't go on
    // until both callbacks have come.
    co_await asked;
    Pending<std::string> identifier;
    source.GetAsync(identifier.Setter());
    const std::string value = co_await identifier;
    // Read only after the request has been answered, since the answer can change it.
    m_facebook->SetCollectAdvertiserID(source.isTrackingAllowed());
    m_analyticsTracker->SetIDFA_GAID(value);
}

}  // namespace frizo
