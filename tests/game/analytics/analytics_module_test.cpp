/*
 * Runs the analytics module inside a desktop runtime and checks what leaves it, by reading back
 * the events and calls that the desktop services record. A test usually sets the attribution's
 * answer and the module's settings, starts the game, steps frames and then looks at the recorded
 * names, properties and user data. Events raised before the module can send are held in a queue,
 * which is also kept in storage, so several tests turn on how long they wait, in what order they
 * leave and whether their value kinds survive. The rest covers sessions, consent, the advertising
 * identifier and the routing to endpoints.
 */
#include "game/analytics/module/analytics_module.h"

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/analytics/consent/user_consent_module.h"
#include "game/analytics/consent/user_consent_tracker.h"
#include "game/analytics/firebase_manager.h"
#include "game/analytics/module/analytics_module_tracker.h"
#include "game/analytics/tarvolin_analytics_manager.h"
#include "game/player/quick_start.h"
#include "platform/analytics/advertising_id.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/analytics/user_analytics.h"
#include "platform/stand_in/call_record.h"
#include "support/engine_test.h"
#include "support/sent_analytics.h"

namespace frizo {
namespace {

using nlohmann::json;
using platform::DesktopAttribution;

// In seconds. With a silent attribution the module's events are still held after 9.8 seconds of
// stepping, and 0.3 seconds more are enough for all three to leave.
constexpr float kAttributionWait = 10;

// Can be called before the module is ready: the event is then held and leaves later, which the
// tests of early and held events rely on.
void Raise(std::string_view name, const AnalyticsData& data,
           ETrackingEndpoint endpoint = ETrackingEndpoint::AMPLITUDE) {
    AScriptableTracker::TrackEvent(name, &data, endpoint);
}

AnalyticsModuleSettings& Config() {
    return *AnalyticsModuleSettings::Load();
}

// The answer is set before the game starts, so that the start already meets it. The closing step
// runs a frame, so a test that must raise something before the first frame calls StartWithoutTitle
// itself.
void StartGame(DesktopAttribution::Answer answer = DesktopAttribution::Answer::Now) {
    DesktopAttribution::Get().answer = answer;
    StartWithoutTitle();
    Runtime::Current().Step();
}

// The module as the game starts it, with its settings as each test wants them.
class AnalyticsModuleTest : public EngineTest {
  protected:
    void Start(DesktopAttribution::Answer answer = DesktopAttribution::Answer::Now) { StartGame(answer); }

    AnalyticsModuleTracker& Sessions() { return TrackerAssets::Get<AnalyticsModuleTracker>(); }
    AnalyticsUserData& Record() { return Sessions().userData(); }
    // The absence is made by moving the analytics clock between the pause and the resume, without
    // running frames for it. The last 0.1 seconds let the events caused by the return go out, and
    // they count towards the length of the session.
    void Background(float seconds) {
        runtime.Notify(AppEvent::Paused);
        Use<AnalyticsClockOffset>().milliseconds += static_cast<int64_t>(seconds * 1000);
        runtime.Notify(AppEvent::Resumed);
        runtime.StepFor(0.1f);
    }
};

TEST(AnalyticsValue, TextsAndFirebaseParametersAreThoseTheServicesAlwaysRead) {
    struct Case {
        AnalyticsValue value;
        std::string text;
        decltype(platform::AnalyticsParameter::value) firebase;
    };
    // Firebase gets every number as a double and a flag as text. Text that is a number as a whole
    // becomes one, so "007" arrives as 7.0, while "7 dwarves" stays text because only its
    // beginning is numeric. An empty value has empty text but goes to Firebase as the null marker.
    const Case cases[] = {
        {true, "True", std::string("True")},
        {false, "False", std::string("False")},
        {int32_t{5}, "5", 5.0},
        {int64_t{1} << 40, "1099511627776", 1099511627776.0},
        {0.25f, "0.25", 0.25},
        {1.5, "1.5", 1.5},
        {std::string("007"), "007", 7.0},
        {std::string("7 dwarves"), "7 dwarves", std::string("7 dwarves")},
        {AnalyticsValue(), "", std::string(STRING_NULL_VALUE)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ValueText(test.value), test.text);
        // The name is converted together with the value: the space in "level id" has to arrive as
        // an underscore.
        const auto parameters = FirebaseAdapterEnabled::Convert({{"level id", test.value}});
        EXPECT_EQ(parameters.at(0).name, "level_id");
        EXPECT_EQ(parameters.at(0).value, test.firebase) << test.text;
    }

    const engine::DateTime epoch = engine::DateTime::FromUnixMs(0);
    // The stored number has bit 62 set on top of the tick count, so FromTicks has to take that bit
    // off again for the round trip on the next line to hold.
    EXPECT_EQ(AnalyticsTime::ToTicks(epoch), 621'355'968'000'000'000 | (int64_t{1} << 62));
    EXPECT_EQ(AnalyticsTime::FromTicks(AnalyticsTime::ToTicks(epoch.AddDays(400.5))), epoch.AddDays(400.5));
    // 1 January 2027 is a Friday, so the three days up to Sunday the 3rd make up week 1 and Monday
    // the 4th opens week 2. Sunday counts as day 7, not 0.
    EXPECT_EQ(AnalyticsTime::WeekOfYear(engine::DateTime(2027, 1, 4)), 2) << "the first Monday begins week 2";
    EXPECT_EQ(AnalyticsTime::Weekday(engine::DateTime(2027, 1, 3)), 7);

    AnalyticsData data = {{"a", 1}};
    // A name that is already present is refused with an exception instead of being overwritten,
    // and a new one goes in behind those already there.
    EXPECT_THROW(AddDistinct(data, "a", 2), std::invalid_argument);
    AddDistinct(data, "b", 2);
    EXPECT_EQ(data.begin()->first, "a");
}

TEST_F(AnalyticsModuleTest, HeldEventsComeBackAsTheKindsTheyWereAndACorruptQueueStartsAnew) {
    TrackEventCacheDataQueue queue = TrackEventCacheDataQueue::Load();
    // One value of each kind. The comparison after loading includes the kind, so "007" must come
    // back as text and 0.1f as a float, not as a number and a double.
    const AnalyticsData data = {
        {"count", 5},    {"total", int64_t{1} << 40}, {"share", 0.1f}, {"price", 0.99}, {"on", true},
        {"name", "007"}, {"none", AnalyticsValue()}};
    queue.Enqueue("E", data, {{"u", 1.5}}, ETrackingEndpoint::FIREBASE);
    queue.Save();
    TrackEventCacheDataQueue loaded = TrackEventCacheDataQueue::Load();
    ASSERT_EQ(loaded.Count(), 1);
    const TrackEventCacheData& held = loaded.Dequeue();
    EXPECT_EQ(held.GetEventData(), data);
    EXPECT_EQ(held.GetUserData(), (AnalyticsData{{"u", 1.5}}));
    EXPECT_EQ(held.endPoint, ETrackingEndpoint::FIREBASE);

    // A queue stored before the kinds were kept comes back as text.
    Settings::SetString(TrackEventCacheDataQueue::kKey,
                        R"({"m_data":[{"eventName":"Old","m_eventDataKeys":["count","none"],)"
                        R"("m_eventDataValues":["5","__ANALYTICS_MODULE_NULL_VALUE"],"endPoint":0}]})");
    EXPECT_EQ(TrackEventCacheDataQueue::Load().Dequeue().GetEventData(),
              (AnalyticsData{{"count", "5"}, {"none", AnalyticsValue()}}));

    // Text that cannot be parsed gives an empty queue and no exception, so a damaged store does
    // not stop the start.
    Settings::SetString(TrackEventCacheDataQueue::kKey, "{not json");
    EXPECT_EQ(TrackEventCacheDataQueue::Load().Count(), 0);
}

// The attribution's events that carry a price hand it to the service as a number, also when they were held across a
// kill and read back from storage.
TEST(AnalyticsQueue, AHeldRevenueEventReachesTheAttributionAfterAKill) {
    const engine::TemporaryFolder data;
    {
        Runtime run({.dataDir = data.Path()});
        // With an attribution that never answers the event stays pending, so it is still in the
        // queue when the runtime goes away.
        StartGame(DesktopAttribution::Answer::Never);
        run.StepFor(0.2f);
        Raise("Revenue", {{"price", 0.99}, {"currency", "EUR"}, {"transactionId", "t-1"}, {"level", 3}},
              ETrackingEndpoint::ADJUST);
        run.StepFor(0.2f);
        EXPECT_GT(AnalyticsModule::Instance()->PendingEventCount(), 0);
    }
    Runtime run({.dataDir = data.Path()});
    StartGame();
    // Waits for the queue to run empty, for at most 5 seconds, because held events leave one by
    // one over several frames.
    run.StepUntil([] { return AnalyticsModule::Instance()->PendingEventCount() == 0; }, 5);
    const auto calls = platform::ReadCalls(DesktopAttribution::kFileName);
    const auto revenue = std::ranges::find_if(calls, [](const platform::RecordedCall& call) {
        return call.call == "trackEvent" && json::parse(call.args.text)["token"] == "Revenue";
    });
    ASSERT_NE(revenue, calls.end());
    // The price becomes the numeric field "revenue", and the currency and the transaction get
    // fields of their own. What is left, here the level, travels as a callback parameter and is
    // turned into text, so 3 becomes "3".
    EXPECT_EQ(json::parse(revenue->args.text),
              json::parse(R"({"token":"Revenue","revenue":0.99,"currency":"EUR","transactionId":"t-1",)"
                          R"("callbackParameters":{"level":"3"}})"));
}

TEST_F(AnalyticsModuleTest, ASilentAttributionHoldsEveryModuleEventForItsWaitThenOneLeavesAFrame) {
    Start(DesktopAttribution::Answer::Never);
    // Stops 0.2 seconds short of the wait. The module is initialized by then, yet its three events
    // are still pending, so being initialized does not mean that events flow.
    runtime.StepFor(kAttributionWait - 0.2f);
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_TRUE(SentNames().empty());
    EXPECT_EQ(AnalyticsModule::Instance()->PendingEventCount(), 3);
    EXPECT_FALSE(platform::DesktopAnalytics::ReadEvents().empty()) << "custom events go at once";

    runtime.StepFor(0.3f);
    const std::vector<Sent> sent = SentEvents();
    ASSERT_EQ(SentNames(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "Login"}));
    for (size_t i = 1; i < sent.size(); ++i) {
        // A frame lasts 1000 / 60, about 16.7 milliseconds, so neighbouring events must lie that
        // far apart, give or take one.
        EXPECT_NEAR(sent[i].time - sent[i - 1].time, 1000.0 / 60, 1) << "one a frame";
    }
    EXPECT_EQ(sent[1].properties["session_during_day"], 1) << "held events keep their kinds";
    EXPECT_EQ(sent[1].user["session"], 1);
    EXPECT_EQ(sent[1].user["days_after_install"], 0);
    EXPECT_EQ(sent[1].user["active_days_after_install"], 0);
    EXPECT_EQ(sent[1].user["device_type"], "phone");
    // The attribution gave no answer, so its properties are left out altogether instead of being
    // sent empty.
    EXPECT_FALSE(sent[1].user.contains("adjust_network_init"));

    // Once flowing, an event goes at once with its own types.
    Raise("Direct", {{"count", 5}, {"on", true}});
    EXPECT_EQ(Last("Direct").properties, json::parse(R"({"count":5,"on":true})"));
    EXPECT_EQ(Last("Direct").user["session"], 1);
    EXPECT_EQ(Last("Direct").user["isLAT"], true);
    EXPECT_EQ(Last("Direct").user["ads_personalized"], true);
}

TEST_F(AnalyticsModuleTest, AnEventFromBeforeTheSessionFollowsTheFirstOneThatFindsItOpen) {
    // Skips Start, which would step a frame: "Early" has to be raised before the first one. It
    // then leaves second, behind LAUNCH_FIRST_TIME and ahead of the event that reports the
    // session.
    StartWithoutTitle();
    Raise("Early", {{"n", 1}});
    runtime.StepFor(0.3f);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "Early", "LAUNCH_SESSION_STARTED", "Login",
                                                     "INSTALL_PARAMETERS_RECEIVED"}));
}

TEST_F(AnalyticsModuleTest, ARecordThatCannotBeUsedMakesANewUser) {
    // The first text parses but has an empty appName, and the second is no JSON at all. Both must
    // end in the same way, with a fresh valid record that is already written back to storage when
    // Load returns.
    for (const char* stored : {R"({"appName":"","deviceId":"x"})", "not json"}) {
        Settings::SetString(AnalyticsModuleTracker::kUserDataKey, stored);
        const auto record = UserDataLoader::Load<AnalyticsUserData>(AnalyticsModuleTracker::kUserDataKey);
        EXPECT_TRUE(record->isNewUser);
        EXPECT_TRUE(record->IsValid());
        EXPECT_EQ(record->appName, "Frizo");
        EXPECT_EQ(Settings::GetString(AnalyticsModuleTracker::kUserDataKey), record->ToJson());
    }
}

TEST_F(AnalyticsModuleTest, TheAttributionReachesTheUsersPropertiesAndOnlyItsLatestPartChanges) {
    // Set before Start, because the answer given during the start is the one that fills the
    // properties ending in "_init".
    DesktopAttribution::Get().record = {
        .network = "Instagram Installs", .campaign = "spring", .costAmount = 0.5, .costCurrency = "USD"};
    Start();
    runtime.StepFor(0.2f);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "Login",
                                                     "INSTALL_PARAMETERS_RECEIVED"}));
    const json user = Last("INSTALL_PARAMETERS_RECEIVED").user;
    EXPECT_EQ(user["adjust_network_init"], "Instagram Installs");
    // The network name is also translated for media_source: "Instagram Installs" is reported there
    // as "Facebook Ads".
    EXPECT_EQ(user["media_source"], "Facebook Ads");
    EXPECT_EQ(user["adjust_costAmount_init"], 0.5);
    EXPECT_EQ(user["install_parameters_updated"], "2027-01-13");

    // The second answer names only a network. The "_act" property follows it, "_init" keeps the
    // first answer, and the missing cost leaves no "_act" entry behind.
    DesktopAttribution::Get().record = {.network = "Organic"};
    DesktopAttribution::Get().AnswerNow();
    runtime.StepFor(0.1f);
    Raise("After", {});
    const json later = Last("After").user;
    EXPECT_EQ(later["adjust_network_act"], "Organic");
    EXPECT_EQ(later["adjust_network_init"], "Instagram Installs");
    EXPECT_FALSE(later.contains("adjust_costAmount_act"));
    const auto tokens = platform::ReadCalls(DesktopAttribution::kFileName);
    EXPECT_EQ(std::ranges::count(tokens, "trackEvent", &platform::RecordedCall::call), 2);
}

TEST(AnalyticsRouting, EachEndpointReachesOnlyItsServiceAsTheSettingsEnableThem) {
    struct Case {
        bool firebase;
        bool adjust;
        ETrackingEndpoint endpoint;
        std::string_view file;  // Where the event shows, or nowhere.
    };
    // An endpoint whose service is switched off drops the event without handing it to another one.
    // The empty file name stands for that outcome, since it equals none of the four files checked
    // below.
    const Case cases[] = {
        {false, true, ETrackingEndpoint::AMPLITUDE, platform::DesktopUserAnalytics::kFileName},
        {false, true, ETrackingEndpoint::FIREBASE, ""},
        {true, true, ETrackingEndpoint::FIREBASE, "analytics.jsonl"},
        {false, true, ETrackingEndpoint::ADJUST, DesktopAttribution::kFileName},
        {false, false, ETrackingEndpoint::ADJUST, ""},
    };
    int number = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(number);
        const std::string name = fmt::format("Routed{}", number++);
        Runtime run;
        // The switches are set once the runtime exists and before the game starts, so the module
        // comes up with them.
        Config().enableFirebaseAndroid = test.firebase;
        Config().enableAdjustAndroid = test.adjust;
        StartGame();
        run.StepFor(0.2f);
        Raise(name, {{"price", 0.99}, {"currency", "EUR"}, {"level", 3}}, test.endpoint);
        for (const std::string_view file : {platform::DesktopUserAnalytics::kFileName, DesktopAttribution::kFileName,
                                            "analytics.jsonl", platform::DesktopAppEvents::kFileName}) {
            const std::string text = ReadFile(engine::DataFolder() / file).value_or("");
            // Checks both directions at once: the name must be in the expected file and absent
            // from the others. The running number in the name keeps one case from finding
            // another's event.
            EXPECT_EQ(text.find(name) != std::string::npos, file == test.file) << file;
        }
    }
}

TEST_F(AnalyticsModuleTest, AShortAbsenceKeepsTheSessionAndALongOneEndsItWhereTheAppLeft) {
    Start();
    runtime.StepFor(0.5f);
    // Two minutes away keep the session, so no new event follows the last one of the start. The
    // 301 seconds below end it.
    Background(120);
    EXPECT_EQ(SentNames().back(), "INSTALL_PARAMETERS_RECEIVED");
    Background(301);
    const std::vector<std::string> names = SentNames();
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names[names.size() - 2], "LAUNCH_SESSION_COMPLETED");
    EXPECT_EQ(names.back(), "LAUNCH_SESSION_STARTED");
    const double sessionTime = Last("LAUNCH_SESSION_COMPLETED").properties["session_time"];
    // 0.5 seconds before the first absence, 120 away and 0.1 after the return make 120.6. The 301
    // seconds of the second absence are not part of the session.
    EXPECT_NEAR(sessionTime, 120.6, 0.1) << "up to the moment it last left";
    EXPECT_EQ(Last("LAUNCH_SESSION_STARTED").user["session"], 2);

    // Controlled by a tracker, leaving is no pause at all.
    TrackerAssets::Get<UserConsentTracker>().interruptionToken.isActive = true;
    Background(1000);
    EXPECT_EQ(SentNames().back(), "LAUNCH_SESSION_STARTED");
    EXPECT_EQ(SentNames().size(), names.size());
}

// A session that went to the background and came back, then was killed in the foreground, ends at its last event,
// not at an earlier pause of another session.
TEST_F(AnalyticsModuleTest, ASessionKilledInTheForegroundEndsAtItsLastEventNeverBeforeItBegan) {
    Start();
    runtime.StepFor(0.5f);
    // 400 seconds away end the first session, so a second one is running when the last event is
    // raised.
    Background(400);
    runtime.StepFor(1);
    Raise("LastOfTheRun", {});
    const engine::DateTime lastSeen = AnalyticsTime::FromTicks(Record().lastSeen);
    Use<AnalyticsClockOffset>().milliseconds += 3'600'000;
    // Plays the part of the next launch an hour later: starting a session while one is still open
    // first completes the open one.
    Sessions().StartSession();
    const double sessionTime = Last("LAUNCH_SESSION_COMPLETED").properties["session_time"];
    EXPECT_GT(sessionTime, 0);
    EXPECT_NEAR(sessionTime, TotalSeconds(lastSeen - AnalyticsTime::FromTicks(Record().lastSessionDateTime)) + 3600,
                3601);
    // The second session lasted about 1.1 seconds up to its last event. The bound rules out that
    // the hour after it or the earlier absence was counted in.
    EXPECT_LT(sessionTime, 10);
}

// Only a usable identifier is kept for good; without one the next start asks the device again.
TEST(AdvertisingIdentifier, OnlyAUsableOneIsKeptAndTheModuleStartsWhateverTheDeviceSays) {
    using Mode = platform::DesktopAdvertisingId::Mode;
    struct Case {
        Mode mode;
        bool usable;
    };
    for (const Case test : {Case{Mode::Tracking, true}, Case{Mode::Limited, false}, Case{Mode::Failing, false},
                            Case{Mode::Unable, false}}) {
        Runtime run;
        platform::DesktopAdvertisingId::Get().mode = test.mode;
        StartGame();
        run.StepFor(0.2f);
        ASSERT_TRUE(AnalyticsModule::isInitialized());
        const std::string identifier = TrackerAssets::Get<AnalyticsModuleTracker>().userData().idfa_gaid;
        // An identifier that cannot be used still has the usual 36 characters, so its length says
        // nothing and IsValid has to decide.
        EXPECT_EQ(AAdvertisingIdentifier::IsValid(identifier), test.usable);
        EXPECT_EQ(identifier.size(), 36);
        UserConsentModule::advertisingIdentifier().GetAsync([](const std::string&) {});
        run.StepFor(0.1f);
        // The start asks the device once. The second request is answered from what was kept if the
        // identifier is usable, and otherwise reaches the device again, which makes two calls.
        EXPECT_EQ(platform::ReadCalls(platform::DesktopAdvertisingId::kFileName).size(), test.usable ? 1 : 2);
    }
}

TEST(AdvertisingIdentifier, AnIphoneAsksLeaveOnlyFromSystem14Point5AndOnlyOnce) {
    using Status = TrackingAuthorizationStatus;
    struct Case {
        std::string version;
        bool deviceFlag;
        Status status;
        bool allowed;
        bool asks;
    };
    // On 13.7 the device flag alone decides and the denied status is ignored. From 14.0 on the
    // status decides instead, so 14.0 refuses despite the flag and 15.0 allows without it. Asking
    // needs both 14.5 and an undecided status: 14.4 does not ask, 14.5.1 does, and 15.0 is already
    // decided.
    const Case cases[] = {
        {"13.7", true, Status::DENIED, true, false},           {"14.0", true, Status::DENIED, false, false},
        {"14.4", false, Status::NOT_DETERMINED, false, false}, {"14.5.1", false, Status::NOT_DETERMINED, false, true},
        {"15.0", false, Status::AUTHORIZED, true, false},
    };
    for (const Case& test : cases) {
        bool asked = false;
        IosDeviceFacts facts{.systemVersion = test.version, .advertisingTrackingEnabled = test.deviceFlag};
        facts.GetTrackingAuthorizationStatusExtern = [&test] { return test.status; };
        facts.RequestTrackingAuthorizationExtern = [&asked](const std::function<void()>& done) {
            asked = true;
            done();
        };
        IDFA source(facts);
        bool done = false;
        source.RequestTrackingAuthorizationAsync([&done] { done = true; });
        // The callback has to run even when nobody is asked, or a caller waiting for it would
        // never go on.
        EXPECT_TRUE(done);
        EXPECT_EQ(asked, test.asks) << test.version;
        EXPECT_EQ(source.isTrackingAllowed(), test.allowed) << test.version;
    }
}

TEST(DeviceType, ATabletIsOverSevenInchesAndAScreenWithoutDensityIsAPhone) {
    // Along the diagonal these screens measure about 2203 / 400 = 5.5 inches and 2560 / 264 = 9.7
    // inches, one on each side of the limit.
    EXPECT_EQ(AnalyticsUserData::DeviceType(1080, 1920, 400), "phone");
    EXPECT_EQ(AnalyticsUserData::DeviceType(1536, 2048, 264), "tab");
    EXPECT_EQ(AnalyticsUserData::DeviceType(1536, 2048, std::nullopt), "phone");
}

TEST_F(AnalyticsModuleTest, AProgressionEventGoesOnceAndOnlyInTheFirstDays) {
    Start();
    runtime.StepFor(0.2f);
    const auto count = [] {
        const auto calls = platform::ReadCalls(DesktopAttribution::kFileName);
        return std::ranges::count_if(calls, [](const platform::RecordedCall& call) {
            return call.args.text.find("D3PROGRESSION_TOP_5") != std::string::npos;
        });
    };
    AScriptableTracker::TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_5, {});
    AScriptableTracker::TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_5, {});
    EXPECT_EQ(count(), 1);
    // Four days after the install is already too late. TOP_20 has not been sent before, so here it
    // is the age and not the repetition that holds it back.
    Record().daysAfterInstall = 4;
    AScriptableTracker::TrackProgressionEvent(EProgressionEvent::D3PROGRESSION_TOP_20, {});
    EXPECT_EQ(platform::ReadCalls(DesktopAttribution::kFileName).back().call, "trackEvent");
    EXPECT_EQ(platform::ReadCalls(DesktopAttribution::kFileName).back().args.text.find("TOP_20"), std::string::npos);
}

TEST_F(AnalyticsModuleTest, WithoutTheSessionTrackerTheModuleStaysDownAndTheGamesEventsAreDropped) {
    // The list leaves out the session tracker and has to be set before Start, which brings up the
    // trackers named in it.
    Config().trackers = {"TarvolinAnalytics", "UserConsentTracker"};
    Start();
    runtime.StepFor(1);
    EXPECT_FALSE(AnalyticsModule::isInitialized());
    TarvolinAnalyticsManager::Instance()->LogEvent_GAME_WORLD_UNLOCKED(2);
    // Steps past the attribution's wait, so that an event that was merely held would have been
    // sent by now.
    runtime.StepFor(11);
    EXPECT_TRUE(SentEvents().empty());
}

TEST_F(AnalyticsModuleTest, ConsentDefaultsPopupsAndTheirReports) {
    Start();
    runtime.StepFor(0.2f);
    PersonalizedAds& ads = UserConsentModule::personalizedAds();
    EXPECT_TRUE(ads.consent());
    EXPECT_FALSE(UserConsentModule::legalTerms().consent());

    std::vector<EConsent> choices;
    // Shows the popup, gives it half a second to appear and closes it through the component above
    // the named button. Every button other than "Deny" counts as a cancel. The last step lets the
    // close take effect before the caller looks at the result.
    const auto choose = [&](std::string_view button) {
        ads.ShowPopupAsync([&](EConsent choice) { choices.push_back(choice); });
        runtime.StepFor(0.5f);
        Scenes::WorldRoot().Find(button)->GetComponentInParent<AUserConsentPopup>()->Close(
            button == "Deny" ? EConsent::DENY : EConsent::CANCEL);
        runtime.Step();
    };
    choose("Deny");
    EXPECT_FALSE(ads.consent());
    choose("Close");
    // The cancel reaches the callback and the report as a choice, but it leaves the stored consent
    // at the earlier refusal.
    EXPECT_FALSE(ads.consent()) << "a cancel keeps what was chosen";
    EXPECT_EQ(choices, (std::vector<EConsent>{EConsent::DENY, EConsent::CANCEL}));
    EXPECT_FALSE(Scenes::WorldRoot().Find("User Consent Canvas"));
    EXPECT_EQ(Last("POPUP_SCREEN_CLICKED").properties["button"], "cancel");
    EXPECT_EQ(Last("POPUP_SCREEN_SHOWN").properties["name"], "personalized_ads");
    EXPECT_EQ(Last("POPUP_SCREEN_CLICKED").user["ads_personalized"], false);
}

}  // namespace
}  // namespace frizo
