/*
 * Puts named states on top of ClipPlayer's layers. Play looks the name up in the rig and starts a
 * layer, the base class advances it, and OnRoundCompleted reports each round and chains to the
 * next clip. A layer's serial changes with every start or stop, which is how waits and callbacks
 * notice that their state has been replaced.
 */
#include "engine/motion/animator.h"

#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Animator) {
    schema.Inherit<ClipPlayer>();
    FIELDS(play);
    HANDLERS(PlayState);
}

void Animator::Validate() const {
    ClipPlayer::Validate();
    for (const std::string& state : play) {
        if (!HasClip(state)) {
            throw std::invalid_argument("there is no clip called " + state);
        }
    }
}

void Animator::OnEnable() {
    // The clock drops a player that is not live, so layers started before this moment must be
    // scheduled again.
    if (LayerCount() > 0) {
        Schedule();
    }
    PlayDefaults();
}

// A state that a neighbour started just before this animator was enabled wins over the default.
void Animator::PlayDefaults() {
    for (const std::string& state : play) {
        const auto fitted = GetRig().FindClip(state);
        // If two names in the list share a layer, the first one gets it.
        if (fitted && !LayerAt(fitted->clip->layer).fitted) {
            Play(state);
        }
    }
}

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    const auto fitted = GetRig().FindClip(state);
    if (fitted && GetNode().IsActiveInTree()) {
        StartLayer(layer == kClipsLayer ? fitted->clip->layer : layer, fitted, fitted->clip->loop, normalisedTime);
    } else if (state == kIdleState) {
        // Playing the idle state's name stops the layer; without a layer given, -1 becomes layer
        // 0.
        StopLayer(std::max(layer, 0));
    }
}

void Animator::Stop() {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        StopLayer(layer);
    }
}

void Animator::Rebind() {
    Stop();
    RestoreAllSlots();
    if (IsLive()) {
        PlayDefaults();
    }
}

std::string_view Animator::CurrentState(int layer) const {
    const auto& fitted = LayerAt(layer).fitted;
    return fitted ? fitted->clip->name : kIdleState;
}

float Animator::NormalisedTime(int index) const {
    const Layer& layer = LayerAt(index);
    if (!layer.fitted) {
        return 1;
    }
    // A 2-second clip that ended a second ago at speed 1 gives (2 + 1) / 2 = 1.5.
    const double overtime = layer.finished ? (Now() - layer.finishedAt) * std::max(speed, 0.0f) : 0;
    return static_cast<float>((layer.time + overtime) / layer.fitted->clip->length);
}

bool Animator::IsPlaying(int layer) const {
    return LayerAt(layer).fitted && !LayerAt(layer).finished;
}

Until Animator::Finished(int layer) const {
    const Handle<const Animator> self(this);
    return Until([self, layer, serial = LayerAt(layer).serial] {
        // Stopping or replacing the state also ends the wait.
        return !self || self->LayerAt(layer).serial != serial || self->NormalisedTime(layer) >= 1;
    });
}

void Animator::OnRoundCompleted(int index) {
    // A copy, because a listener of completed may restart the layer; it keeps the clip alive and
    // remembers the serial. If that changed, the listener's choice stands and next is not played.
    // Otherwise next follows on this same layer, whatever layer it names itself.
    const Layer layer = LayerAt(index);
    const Clip& clip = *layer.fitted->clip;
    completed.Raise(clip.name);
    if (!clip.next.empty() && LayerAt(index).serial == layer.serial) {
        Play(clip.next, index);
    }
}

}  // namespace engine
