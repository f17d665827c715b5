/*
 * Plays the listed tweens by index or by id, and waits for the end of one play at a time. Awake
 * builds the map from ids to indices, so plays by id find nothing before it has run. All plays
 * meet in the private Play, which moves the `finished` listener from the last tween to the new
 * one.
 */
#include "game/foundation/tweening/tween_starter.h"

namespace frizo {

void FrizoTweenStarter::TweenerSetting::Describe(Schema<TweenerSetting>& schema) {
    FIELDS(id_, tweener_);
}

COMPONENT(FrizoTweenStarter) {
    FIELDS(tweenerSettingList, bPlayforwardOnEnable);
}

void FrizoTweenStarter::Awake() {
    for (int index = 0; index < std::ssize(tweenerSettingList); ++index) {
        // When an id occurs twice, the later entry wins.
        dTweenerSetting[tweenerSettingList[index].id_] = index;
        TweenAt(index).SetEnabled(false);
    }
}

void FrizoTweenStarter::OnEnable() {
    // An empty list has to be caught here, since TweenAt(0) would throw on it.
    if (bPlayforwardOnEnable && !tweenerSettingList.empty()) {
        StartRoutine(PlayFirstSoon());
    }
}

Routine FrizoTweenStarter::PlayFirstSoon() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    PlayForward(0);
}

void FrizoTweenStarter::PlayForward(std::string_view id, Callback callback) {
    if (const auto found = dTweenerSetting.find(id); found != dTweenerSetting.end()) {
        PlayForward(found->second, std::move(callback));
    }
}

void FrizoTweenStarter::PlayForward(int index, Callback callback) {
    Play(index, true, std::move(callback));
}

void FrizoTweenStarter::PlayReverse(std::string_view id, Callback callback) {
    if (const auto found = dTweenerSetting.find(id); found != dTweenerSetting.end()) {
        PlayReverse(found->second, std::move(callback));
    }
}

void FrizoTweenStarter::PlayReverse(int index, Callback callback) {
    Play(index, false, std::move(callback));
}

void FrizoTweenStarter::Play(int index, bool forward, Callback callback) {
    // Comes first so that an index out of range throws before the earlier play loses its listener.
    WidgetTween& tween = TweenAt(index);
    // A play that is cut short by another never calls back. Without this, replaying the same tween
    // would also leave two listeners on it.
    StopAwaiting();
    nLastPlayedIndex = index;
    tween.finished.Add(this, [this, index, forward, callback = std::move(callback)] {
        // Makes the listener serve one play only. It goes before the callback, which may start
        // another play whose listener would otherwise be removed here.
        StopAwaiting();
        if (callback) {
            callback();
        }
        if (forward) {
            onPlayForwardEndCallback_.Raise(tweenerSettingList[index].id_);
        }
    });
    // The rewind follows Play, which is given the direction, so that the tween runs its whole way.
    tween.Play(forward);
    tween.ResetToBeginning();
}

void FrizoTweenStarter::StopAwaiting() {
    // The index is -1 until something has been played.
    if (nLastPlayedIndex >= 0) {
        TweenAt(nLastPlayedIndex).finished.RemoveAllOf(this);
    }
}

void FrizoTweenStarter::ResetToBeginning(int index) {
    TweenAt(index).ResetToBeginning();
}

ListenerId FrizoTweenStarter::AddPlayForwardEndCallback(const Object* owner,
                                                        std::function<void(const std::string&)> callback) {
    return onPlayForwardEndCallback_.Add(owner, std::move(callback));
}

void FrizoTweenStarter::RemovePlayForwardEndCallback(ListenerId id) {
    onPlayForwardEndCallback_.Remove(id);
}

}  // namespace frizo
