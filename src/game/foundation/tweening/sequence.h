#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/prelude.h"

namespace frizo {

NAMED_ENUM(eSequenceType, eSequenceType_NONE, eSequenceType_MAX);

// One step of a FrizoSequenceWrapper's run. A routine can wait for its end.
class FrizoSequenceBase : public Wait {
  public:
    bool bIsEnd = false;
    eSequenceType changeType = eSequenceType_MAX;  // Any other value asks for a jump to that step.
    std::string strError;
    FrizoSequenceBase* Prev = nullptr;
    FrizoSequenceBase* Next = nullptr;

    bool IsOver() override { return bIsEnd; }
    virtual eSequenceType type() const { return eSequenceType_MAX; }
    virtual std::string strMessage() const = 0;
    virtual void ResetSequence();
    virtual void SetSequence() { ResetSequence(); }
    virtual void PerCheckState() {}
    void SetNext() { bIsEnd = true; }
};

// Runs steps one after another. Its owner calls UpdateSequenceWrapper once a frame.
class FrizoSequenceWrapper {
  public:
    using StepCallback = std::function<void(FrizoSequenceBase&)>;

    static inline std::map<eSequenceType, std::unique_ptr<FrizoSequenceBase>> dSequenceTable;

    bool bIsEnd = true;

    virtual ~FrizoSequenceWrapper() = default;

    // Makes that place in the list the current one. Null, and no current place, when it has no step.
    virtual FrizoSequenceBase* GetSequenceIndex(int index);
    virtual FrizoSequenceBase* GetSequenceType(eSequenceType type) const;
    virtual void SetSequenceList(std::vector<eSequenceType> types) { lSequence = std::move(types); }
    virtual void SetDelegate(std::function<void()> allComplete, StepCallback perPlay, StepCallback perEnd,
                             StepCallback error);
    virtual void StartSequence(eSequenceType type);
    virtual void UpdateSequenceWrapper();

    void SetAddProgress(int cur, int max);
    float GetProgress() const;

  private:
    void Notify(const StepCallback& callback) const;
    void MoveOn();
    void Jump();
    void Enter(FrizoSequenceBase& step);
    void Finish();

    FrizoSequenceBase* current = nullptr;
    std::vector<eSequenceType> lSequence;
    int nCurIndex = -1;
    int nAddIndex = -1;
    int nAddMax = 0;
    StepCallback ErrorSequence;
    StepCallback PlaySequence;
    StepCallback EndSequence;
    std::function<void()> TotalComplete;
};

}  // namespace frizo
