#pragma once

#include <cstdint>

namespace frizo {

// Works out the version under which the device saves the player's record. At the next start the device wins over the
// server only with the higher version, so while it holds a change that the server has not acknowledged, its version
// has to stay above the server's: also when answers were lost, each of which may have raised the server's by one.
class SyncVersion {
  public:
    // The server has this version, and the device nothing newer.
    void AgreeOn(int64_t serverVersion) {
        serverAtMost = serverVersion;
        acknowledged = changes;
        detached = false;
    }
    // The record comes from the device alone, and may hold changes that never left it.
    void Resume(int64_t savedVersion) {
        AgreeOn(savedVersion);
        NoteChange();
    }
    // The device has never seen the account's record, so what it holds must not replace that.
    void Detach() { detached = true; }
    bool IsDetached() const { return detached; }

    // Returns the change's number, for Acknowledge.
    int64_t NoteChange() { return ++changes; }
    void Acknowledge(int64_t change) { acknowledged = change; }
    // Around each request that raises the server's version. They must not overlap.
    void NoteRequest() { ++serverAtMost; }
    void NoteAnswer(int64_t serverVersion) { serverAtMost = serverVersion; }

    // 0 always gives way to the server.
    int64_t ToSave() const { return detached ? 0 : serverAtMost + (acknowledged < changes ? 1 : 0); }

  private:
    int64_t serverAtMost = 0;
    int64_t changes = 0;
    int64_t acknowledged = 0;
    bool detached = true;
};

}  // namespace frizo
