/*
 * Runs a list of steps by polling. StartSequence takes the first step from the shared
 * dSequenceTable, which owns the steps while the wrapper only points to them. Each
 * UpdateSequenceWrapper then reports an error or moves on from a step that is over, carries out a
 * requested jump, and lets the current step check its state.
 */
#include "game/foundation/tweening/sequence.h"

namespace frizo {

// Clears the fields that the wrapper polls, so that a step object that has run before can run
// again.
void FrizoSequenceBase::ResetSequence() {
    bIsEnd = false;
    changeType = eSequenceType_MAX;
    strError.clear();
}

FrizoSequenceBase* FrizoSequenceWrapper::GetSequenceIndex(int index) {
    FrizoSequenceBase* const step =
        index >= 0 && index < std::ssize(lSequence) ? GetSequenceType(lSequence[index]) : nullptr;
    nCurIndex = step ? index : -1;
    return step;
}

FrizoSequenceBase* FrizoSequenceWrapper::GetSequenceType(eSequenceType type) const {
    const auto found = dSequenceTable.find(type);
    return found == dSequenceTable.end() ? nullptr : found->second.get();
}

void FrizoSequenceWrapper::SetDelegate(std::function<void()> allComplete, StepCallback perPlay, StepCallback perEnd,
                                       StepCallback error) {
    TotalComplete = std::move(allComplete);
    PlaySequence = std::move(perPlay);
    EndSequence = std::move(perEnd);
    ErrorSequence = std::move(error);
}

void FrizoSequenceWrapper::StartSequence(eSequenceType type) {
    // `at` throws for a type that has no step in the table, before bIsEnd is cleared.
    current = dSequenceTable.at(type).get();
    bIsEnd = false;
    current->SetSequence();
    // The place is 0 whatever the type, so the second entry of the list follows this step.
    nCurIndex = 0;
}

void FrizoSequenceWrapper::UpdateSequenceWrapper() {
    if (!current || bIsEnd) {
        return;
    }
    // An error holds back the move to the next step, and is reported on each update until strError
    // is cleared.
    if (!current->strError.empty()) {
        Notify(ErrorSequence);
    } else if (current->IsOver()) {
        MoveOn();
    }
    // MoveOn may have finished the run, which leaves `current` null.
    if (bIsEnd) {
        return;
    }
    if (current->changeType != eSequenceType_MAX) {
        Jump();
    }
    current->PerCheckState();
}

void FrizoSequenceWrapper::Notify(const StepCallback& callback) const {
    if (callback) {
        callback(*current);
    }
}

void FrizoSequenceWrapper::MoveOn() {
    Notify(EndSequence);
    current->Prev = nullptr;
    current->Next = nullptr;
    // A requested jump wins over the list order; UpdateSequenceWrapper carries it out right after
    // this return.
    if (current->changeType != eSequenceType_MAX) {
        return;
    }
    FrizoSequenceBase* const step = GetSequenceIndex(nCurIndex + 1);
    if (!step) {
        Finish();
        return;
    }
    LogInfo("Change Sequence : {}", EnumName(step->type()));
    step->Prev = current;
    Enter(*step);
}

void FrizoSequenceWrapper::Jump() {
    Notify(EndSequence);
    // nCurIndex stays as it is, so the list resumes after the place jumped from: a jump made at
    // place 1 is followed by place 2.
    if (FrizoSequenceBase* const step = GetSequenceType(current->changeType)) {
        Enter(*step);
    } else {
        LogInfo("Not Find Sequence : {}", EnumName(current->changeType));
    }
}

void FrizoSequenceWrapper::Enter(FrizoSequenceBase& step) {
    current = &step;
    step.SetSequence();
    Notify(PlaySequence);
}

void FrizoSequenceWrapper::Finish() {
    // Emptied before the call, so one SetDelegate gives at most one completion call.
    if (const auto complete = std::exchange(TotalComplete, nullptr)) {
        complete();
    }
    current = nullptr;
    ErrorSequence = nullptr;
    PlaySequence = nullptr;
    bIsEnd = true;
}

void FrizoSequenceWrapper::SetAddProgress(int cur, int max) {
    nAddIndex = cur;
    nAddMax = max;
}

float FrizoSequenceWrapper::GetProgress() const {
    if (lSequence.empty()) {
        return 0;
    }
    // With the default nAddIndex of -1 and nAddMax of 0, the first of four steps gives (0 - 1 + 2)
    // / 4 = 0.25 and the last gives 1.
    return static_cast<float>(nCurIndex + nAddIndex + 2) / static_cast<float>(std::ssize(lSequence) + nAddMax);
}

}  // namespace frizo
