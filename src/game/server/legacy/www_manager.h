#pragma once

#include <deque>

#include "engine/net/web.h"
#include "game/foundation/basics/singleton.h"
#include "game/server/legacy/packets.h"

namespace frizo {

// A packet in the queue, with its patience.
struct FrizoWWWPacketDeco {
    static constexpr int kWithoutLimit = -1;

    std::shared_ptr<FrizoPacket> packetData;
    float timeOut = 6;
    int repeatCount = 2;
    int currentCount = 0;
};

// Holds the repeat of a packet back until OnNext is called.
struct FrizoCorutineWait {
    std::shared_ptr<FrizoPacket> Packet;
    Pending<> released;

    void OnNext() const { released.Set(); }
};

// Sends the packets of the older request layer one at a time, and repeats those that time out.
class FrizoWWWManager : public SingletonMono<FrizoWWWManager> {
  public:
    static void Describe(Schema<FrizoWWWManager>& schema);

    using WaitAction = std::function<void(FrizoCorutineWait)>;
    using StartAction = std::function<void(const FrizoWWWPacketDeco&)>;

    // Hears that a packet has run out of repeats.
    void AddCallbackFailed(OnDone action) { RequestFailed.Add(this, std::move(action)); }
    void AddCallbackError(std::function<void(const std::string&)> action) { RequestError.Add(this, std::move(action)); }
    void SetCallbackWait(WaitAction action) { RequestWait = std::move(action); }
    void SetCallbackStart(StartAction action) { RequestStart = std::move(action); }
    void SetCallbackEnd(OnDone action) { RequestEnd = std::move(action); }

    void AddRequestQueue(std::shared_ptr<FrizoPacket> packet, float timeOut, int repeatCount);
    bool IsRequest() const { return current != nullptr; }
    void ClearAllRequest();
    void ClearCallback();
    void CallRequestError(const std::string& text) const { RequestError.Raise(text); }

    void Update() override;

  private:
    Routine Process(FrizoWWWPacketDeco entry);
    static Routine AwaitAnswer(WebCall call, float timeOut);
    Routine AwaitLeaveToRepeat(std::shared_ptr<FrizoPacket> packet);
    void Deliver(FrizoPacket& packet, const WebResponse& response);
    void GiveUp();

    Event<> RequestFailed;
    Event<const std::string&> RequestError;
    WaitAction RequestWait;
    StartAction RequestStart;
    OnDone RequestEnd;
    std::deque<FrizoWWWPacketDeco> requestQueue;
    std::shared_ptr<FrizoPacket> current;
};

// Gives the manager actions that only write to the log.
class FrizoWWWResponse : public SingletonMono<FrizoWWWResponse> {
  public:
    static void Describe(Schema<FrizoWWWResponse>& schema);

    void RegistWWWCallback();
    void Start() override;
};

class WWWRequest {
  public:
    static void Requeststring_url(FrizoDelegateSet<FrizoCSStringUrl_C> actions, std::string version, int os);
    static void Requestversion(FrizoDelegateSet<FrizoCSVersion_C> actions, std::string version, int os,
                               std::string nation, std::string language);
};

}  // namespace frizo
