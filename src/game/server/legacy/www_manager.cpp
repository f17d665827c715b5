/*
 * Runs the queue of packets: Update takes the front one when none is current, and Process sends
 * it, waits, and repeats it until it is delivered or given up. The field current marks the manager
 * as busy, so each way out of Process has to reset it, or nothing more is sent; Deliver and GiveUp
 * do that. FrizoWWWResponse supplies actions for the manager's callbacks, and WWWRequest builds
 * packets and queues them.
 */
#include "game/server/legacy/www_manager.h"

namespace frizo {
namespace {

constexpr float kCheckTimeInterval = 0.2f;
constexpr float kSenderTimeOut = 15;
constexpr int kSenderRepeats = 2;
// This page goes before all others, and lets none in behind it.
constexpr std::string_view kGameStartPage = "cs_game_start";
constexpr const char* kEmptyResult = "Result Is Empty";
constexpr std::string_view kByteOrderMark = "\uFEFF";

// Strips marks from both ends, however many there are, because a JSON reader may refuse a text
// that starts with one.
std::string WithoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    while (text.ends_with(kByteOrderMark)) {
        text.remove_suffix(kByteOrderMark.size());
    }
    return std::string(text);
}

template <class Packet, class Answer>
void Queue(Packet packet, FrizoDelegateSet<Answer> actions) {
    packet.SetDelegateSet(std::move(actions));
    FrizoWWWManager::Instance()->AddRequestQueue(std::make_shared<Packet>(packet), kSenderTimeOut, kSenderRepeats);
}

}  // namespace

COMPONENT(FrizoWWWManager) {}

void FrizoWWWManager::AddRequestQueue(std::shared_ptr<FrizoPacket> packet, float timeOut, int repeatCount) {
    // While the start page is under way a new packet is dropped, and its delegates are never
    // called.
    if (current && current->strPageName == kGameStartPage) {
        return;
    }
    // Only the packet under way is compared; an equal one still waiting in the queue does not stop
    // this one.
    if (current && current->Equal(*packet)) {
        return LogDebug("Already Request CurrentWWW");
    }
    if (packet->strPageName == kGameStartPage) {
        ClearAllRequest();
    }
    LogDebug("AddRequestQueue : {} _ {}", packet->strPageName, requestQueue.size() + 1);
    requestQueue.push_back({std::move(packet), timeOut, repeatCount});
}

void FrizoWWWManager::ClearAllRequest() {
    StopAllRoutines();
    current.reset();
    requestQueue.clear();
}

void FrizoWWWManager::ClearCallback() {
    RequestFailed.Clear();
    RequestError.Clear();
    RequestWait = nullptr;
    RequestStart = nullptr;
    RequestEnd = nullptr;
}

void FrizoWWWManager::Update() {
    if (IsRequest() || requestQueue.empty()) {
        return;
    }
    const FrizoWWWPacketDeco entry = requestQueue.front();
    requestQueue.pop_front();
    // Set before the routine starts, so that the next Update finds the manager busy and takes no
    // second packet.
    current = entry.packetData;
    StartRoutine(Process(entry));
}

// With a repeatCount of 2, a packet that keeps timing out is sent three times, with currentCount
// 0, 1 and 2, and then given up. An error answer that comes in time is delivered, not repeated.
// Without limit, anything but a good answer is tried again and currentCount does not advance.
Routine FrizoWWWManager::Process(FrizoWWWPacketDeco entry) {
    const bool withoutLimit = entry.repeatCount == FrizoWWWPacketDeco::kWithoutLimit;
    for (WebRequest request = entry.packetData->GetWWW();; request = entry.packetData->Repeat(entry.currentCount)) {
        CallIfSet(RequestStart, entry);
        const WebCall call = Web::Send(request);
        LogDebug("Start Time : {} : {}", Time::Now(), request.url);
        co_await AwaitAnswer(call, entry.timeOut);
        LogDebug("End Time : {} : {}", Time::Now(), request.url);
        if (call.IsDone() && (call.Response().IsOk() || !withoutLimit)) {
            co_return Deliver(*entry.packetData, call.Response());
        }
        if (!withoutLimit && entry.currentCount++ >= entry.repeatCount) {
            co_return GiveUp();
        }
        co_await AwaitLeaveToRepeat(entry.packetData);
    }
}

Routine FrizoWWWManager::AwaitAnswer(WebCall call, float timeOut) {
    // Looks every 0.2 seconds, so an answer can be noticed that much late. The routine does not
    // say how the wait ended, so Process asks IsDone again.
    for (float waited = 0; waited <= timeOut && !call.IsDone(); waited += kCheckTimeInterval) {
        co_await Seconds(kCheckTimeInterval);
    }
}

Routine FrizoWWWManager::AwaitLeaveToRepeat(std::shared_ptr<FrizoPacket> packet) {
    LogDebug("Wait");
    if (RequestWait) {
        FrizoCorutineWait wait{packet};
        CallIfSet(RequestEnd);
        RequestWait(wait);
        co_await wait.released;
    }
}

void FrizoWWWManager::Deliver(FrizoPacket& packet, const WebResponse& response) {
    if (!response.IsOk()) {
        LogError("Http Error : {} _ {}", response.error, packet.strPageName);
        CallIfSet(RequestEnd);
        CallRequestError(response.error);
        // An HTTP error drops the waiting packets, including any that the error callback has just
        // added; an empty body leaves them in the queue.
        requestQueue.clear();
    } else if (response.body.empty()) {
        CallIfSet(RequestEnd);
        CallRequestError(kEmptyResult);
        LogDebug("{}", kEmptyResult);
    } else {
        packet.OnSuccess(WithoutByteOrderMarks(response.body));
        CallIfSet(RequestEnd);
    }
    // Reset last, so that an equal packet added from within OnSuccess is refused as a repeat.
    current.reset();
}

void FrizoWWWManager::GiveUp() {
    CallIfSet(RequestEnd);
    LogDebug("Not Repeat");
    // Both are cleared before the event is raised, so that packets a listener adds stay in the
    // queue.
    current.reset();
    requestQueue.clear();
    RequestFailed.Raise();
}

COMPONENT(FrizoWWWResponse) {}

void FrizoWWWResponse::RegistWWWCallback() {
    FrizoWWWManager& manager = *FrizoWWWManager::Instance();
    manager.AddCallbackError([](const std::string& text) { LogError("WWWError : {}", text); });
    manager.AddCallbackFailed([] { LogError("WWWFailed"); });
    // There is nobody to ask, and a wait that is never released would stop the queue for good.
    manager.SetCallbackWait([](const FrizoCorutineWait& wait) { wait.OnNext(); });
    manager.SetCallbackStart([](const FrizoWWWPacketDeco&) { LogDebug("Block true"); });
    manager.SetCallbackEnd([] { LogDebug("Block false"); });
}

void FrizoWWWResponse::Start() {
    // Tested first because RegistWWWCallback dereferences the manager without a check.
    if (SceneInstance<FrizoWWWManager>()) {
        RegistWWWCallback();
    } else {
        LogError("FrizoWWWManager Is Null");
        SetEnabled(false);
    }
}

void WWWRequest::Requeststring_url(FrizoDelegateSet<FrizoCSStringUrl_C> actions, std::string version, int os) {
    Queue(FrizoCSStringUrlPacket({version, os}), std::move(actions));
}

void WWWRequest::Requestversion(FrizoDelegateSet<FrizoCSVersion_C> actions, std::string version, int os,
                                std::string nation, std::string language) {
    Queue(cs_version_packet({version, os, nation, language}), std::move(actions));
}

}  // namespace frizo
