/*
 * Checks the clock that follows the server's time: it starts from the wall clock, takes over the
 * time stamp of a ping's answer and counts on from there. Failed pings switch on forced offline
 * mode until one succeeds. Alarms are driven by the same clock, each bound to an owner.
 */
#include "game/server/connection_state.h"
#include "support/server_test.h"

namespace frizo {
namespace {

using namespace std::chrono_literals;
using Clock = ServerSyncTimeManager;
using ServerClockTest = ServerTest;

TEST_F(ServerClockTest, CountsOnFromThePingsTimeStampWhateverTheTimeScale) {
    EXPECT_EQ(Clock::NowMs(), Time::WallClockMs());
    // The clock's day changes at 5:00. One second on it is 4:59:59 and still 28 February; the
    // shift of 1.5 seconds makes it 5:00:00.5 on 1 March.
    const int64_t serverTime = DateTime(2030, 3, 1, 4, 59, 58).UnixMs();
    server.Fail(
        {.kind = ServerFault::Kind::Body, .body = fmt::format(R"({{"code":0,"data":{{"ts":{}}}}})", serverTime)});
    Clock::Instance()->StartPingCheck();
    // Scaled time stands still from here, yet the clock must gain 1000 ms.
    Time::SetScale(0);
    runtime.StepFor(1);
    EXPECT_NEAR(Clock::NowMs() - serverTime, 1000, 50);
    EXPECT_EQ(Clock::Today(), 20300228);

    Time::ShiftWallClock(1500);
    EXPECT_EQ(Clock::Today(), 20300301);
    // Setting the wall clock back a minute must not bring the previous day back.
    Time::ShiftWallClock(-60'000);
    EXPECT_EQ(Clock::Today(), 20300301);
}

TEST_F(ServerClockTest, StaysOfflineUntilAPingIsAnswered) {
    server.Fail({.kind = ServerFault::Kind::HttpStatus, .number = 503});
    server.Fail({.kind = ServerFault::Kind::LoseRequest});
    // A success code without a time stamp does not count as an answer, so this third ping keeps
    // the clock offline too.
    server.Fail({.kind = ServerFault::Kind::Body, .body = R"({"code":0,"data":{}})"});
    Clock::Instance()->StartPingCheck();
    runtime.StepFor(1);
    // While forced offline, the ping is repeated every 30 seconds even in airplane mode. The
    // fourth succeeds and ends that state; after it airplane mode stops further pings.
    FrizoConnectionState::SetAirplaneMode(true);
    for (size_t pings = 1; pings <= 3; ++pings) {
        EXPECT_EQ(server.Requests().size(), pings);
        EXPECT_TRUE(FrizoConnectionState::ForcedOfflineMode());
        EXPECT_EQ(Clock::NowMs(), Time::WallClockMs());
        runtime.StepFor(30);
    }
    EXPECT_FALSE(FrizoConnectionState::ForcedOfflineMode());

    runtime.StepFor(60);
    EXPECT_EQ(server.Requests().size(), 4u) << "A device without a network sends no ping";
}

TEST_F(ServerClockTest, AlarmsFireOnceUnlessTakenBackOrOrphaned) {
    const Handle<Clock> clock = Clock::Instance();
    std::string fired;
    const DateTime when = Clock::GetSyncTime() + 7s;
    Object quitter;
    const int64_t key = clock->SetAlarm(when, &managers, [&] { fired += "a"; });
    // Alarms for the same moment share a key, so OffAlarm needs the owner as well to remove "x"
    // and leave "a".
    EXPECT_EQ(clock->SetAlarm(when, &quitter, [&] { fired += "x"; }), key);
    // Sets a new alarm for the same moment while the alarms are firing. It must wait for a later
    // round, so "b" is missing at 11 seconds and there by 31.
    clock->SetAlarm(when, &managers, [&] { clock->SetAlarm(when, &managers, [&] { fired += "b"; }); });
    // The owner is destroyed at the end of this statement, so the alarm must never fire.
    clock->SetAlarm(when, std::make_unique<Object>().get(), [&] { fired += "y"; });
    clock->OffAlarm(key, &quitter);

    FrizoConnectionState::SetAirplaneMode(true);
    clock->StartPingCheck();
    runtime.StepFor(6);
    EXPECT_EQ(fired, "");
    runtime.StepFor(5);
    EXPECT_EQ(fired, "a");
    runtime.StepFor(20);
    EXPECT_EQ(fired, "ab");
}

}  // namespace
}  // namespace frizo
