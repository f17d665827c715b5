/*
 * Plays named clips on several tracks, each with a queue, and blends from one to the next.
 * SetAnimation and due queue entries both go through Begin, which replaces the track's layer in
 * ClipPlayer. Advance runs the queues and reports starts before time moves on, ShowPose mixes the
 * blend into the clip's pose, and OnRoundCompleted sets the queue going. Skins change the poses
 * that slots return to.
 */
#include "engine/motion/skeleton.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/schema.h"

namespace engine {

COMPONENT(Skeleton) {
    schema.Inherit<ClipPlayer>();
    FIELDS(play, loop, defaultSkin, mix);
}

void Skeleton::Validate() const {
    ClipPlayer::Validate();
    if (!play.empty() && !HasClip(play)) {
        throw std::invalid_argument("there is no clip called " + play);
    }
    if (!defaultSkin.empty() && !HasSkin(defaultSkin)) {
        throw std::invalid_argument("there is no skin called " + defaultSkin);
    }
}

void Skeleton::Awake() {
    // A skin that was set before Awake wins over the default.
    if (!skin && !defaultSkin.empty()) {
        SetSkin(defaultSkin);
    }
}

void Skeleton::OnEnable() {
    // Being enabled again restarts the default clip, but leaves alone an animation that was chosen
    // otherwise, or a default one with something queued behind it.
    if (!play.empty() && (!Current() || (LaneAt(0).isDefault && LaneAt(0).queue.empty()))) {
        Release(0);
        SetAnimation(0, play, loop);
        // This has to follow SetAnimation, because Begin clears the flag.
        LaneAt(0).isDefault = true;
    }
    Schedule();
}

Skeleton::Lane& Skeleton::LaneAt(int track) {
    RequireLayer(track);
    // All lanes are made at the first use, and later calls keep the size, so a reference to a lane
    // stays valid.
    lanes.resize(kMaxLayers);
    return lanes[track];
}

TrackEntry& Skeleton::SetAnimation(int track, std::string name, bool looping, float fromSeconds) {
    const auto entry = std::make_shared<TrackEntry>(TrackEntry{std::move(name), track, looping});
    LaneAt(track).queue.clear();
    Begin(entry, fromSeconds);
    // The lane holds the entry as its current one, so the reference lasts until the track begins
    // another or is cleared.
    return *entry;
}

TrackEntry& Skeleton::AddAnimation(int track, std::string name, bool looping, float delay) {
    const auto entry = std::make_shared<TrackEntry>(TrackEntry{std::move(name), track, looping, delay});
    Lane& lane = LaneAt(track);
    lane.queue.push_back(entry);
    // On an idle or finished track no round will complete to start the queue, so the wait starts
    // here. RunQueue with 0 seconds begins an entry without delay at once.
    if (!lane.wait && (!LayerAt(track).fitted || LayerAt(track).finished)) {
        lane.wait = lane.queue.front()->delay;
        Schedule();
        RunQueue(track, 0);
    }
    return *entry;
}

void Skeleton::ClearTrack(int track) {
    Release(track);
    LaneAt(track) = {};
}

void Skeleton::ClearTracks() {
    for (int track = 0; track < std::ssize(lanes); ++track) {
        ClearTrack(track);
    }
}

TrackEntry* Skeleton::Current(int track) const {
    return track >= 0 && track < std::ssize(lanes) ? lanes[track].current.get() : nullptr;
}

void Skeleton::Begin(std::shared_ptr<TrackEntry> entry, float fromSeconds) {
    const int track = entry->track;
    const auto previous = LayerAt(track).fitted;
    const auto fitted = GetRig().FindClip(entry->name);
    std::vector<Blend> blends;
    // Requiring a positive `mix` also keeps ShowPose from dividing by zero, as it divides only
    // where there are blends.
    if (previous && fitted && mix > 0 && IsLive()) {
        // The values on show must be read before Release, which puts the slots back.
        blends = BlendsBetween(*previous, *fitted);
    }
    Release(track);
    Lane& lane = LaneAt(track);
    lane.current = entry;
    lane.blends = std::move(blends);
    lane.wait.reset();
    lane.announced = false;
    lane.isDefault = false;
    if (fitted) {
        // StartLayer takes the start as a share of the clip: 1.5 seconds into a clip of 2 gives
        // 0.75.
        StartLayer(track, fitted, entry->loop, fromSeconds > 0 ? fromSeconds / fitted->clip->length : 0);
    } else {
        LogFailure("{} has no animation called {}", Description(), entry->name);
    }
}

// Collects the slots of both clips, each once, with the number it shows now. Slots of the old clip
// are needed too, so that what the new one doesn't move glides back to rest. Flags and sprites
// have nothing in between and switch at once.
std::vector<Skeleton::Blend> Skeleton::BlendsBetween(const Rig::Fitted& from, const Rig::Fitted& to) {
    std::vector<Blend> blends;
    for (const Rig::Fitted* const fitted : {&from, &to}) {
        for (const int slot : fitted->slots) {
            if (slot != Rig::kNone && GetRig().Slots()[slot].property.Blends() &&
                std::ranges::find(blends, slot, &Blend::slot) == blends.end()) {
                blends.push_back({slot, ReadSlot(slot).number});
            }
        }
    }
    return blends;
}

// Stops the track's clip and puts back what it, or an unfinished blend into it, has moved.
void Skeleton::Release(int track) {
    const auto fitted = LayerAt(track).fitted;
    StopLayer(track);
    for (const Blend& blend : std::exchange(LaneAt(track).blends, {})) {
        RestoreSlot(blend.slot);
    }
    for (size_t i = 0; fitted && i < fitted->slots.size(); ++i) {
        if (fitted->slots[i] != Rig::kNone) {
            RestoreSlot(fitted->slots[i]);
        }
    }
}

void Skeleton::ShowPose(int track) {
    std::vector<Blend>& blends = LaneAt(track).blends;
    // Without this, a slot that only the old clip moved would take last frame's mixture as its
    // goal instead of its resting pose.
    for (const Blend& blend : blends) {
        RestoreSlot(blend.slot);
    }
    ClipPlayer::ShowPose(track);
    const Layer& layer = LayerAt(track);
    // A clip shorter than `mix` ends the blend with its own length.
    if (!layer.fitted || layer.time >= std::min(mix, layer.fitted->clip->length)) {
        blends.clear();
    }
    for (const Blend& blend : blends) {
        // The slot now holds the goal, and the blend goes there from the old value: with a mix of
        // 0.2, at 0.05 seconds it is a quarter of the way.
        WriteSlot(blend.slot, {Lerp(blend.from, ReadSlot(blend.slot).number, static_cast<float>(layer.time) / mix)});
    }
}

bool Skeleton::Advance(float seconds) {
    for (int track = 0; track < std::ssize(lanes); ++track) {
        // Queues run before the clips advance, so an entry that comes due still moves in this
        // step.
        RunQueue(track, seconds);
        // Starts are reported here and not in Begin, so that the caller can first set `onStart` on
        // the entry it got back.
        Announce(track);
        if (LayerAt(track).fitted) {
            SetLayerSpeed(track, std::max(lanes[track].current->timeScale, 0.0f));
        }
    }
    const bool playing = ClipPlayer::Advance(seconds);
    // A lane that only waits must count as playing, or its delay would stop running down.
    return playing || std::ranges::any_of(lanes, [](const Lane& lane) { return lane.wait.has_value(); });
}

void Skeleton::RunQueue(int track, float seconds) {
    Lane& lane = lanes[track];
    // `wait` is set only while the queue has an entry, so front() is valid. The tolerance lets a
    // remainder from rounding count as due.
    if (lane.wait && (*lane.wait -= seconds) <= Time::kTolerance) {
        const auto entry = lane.queue.front();
        lane.queue.erase(lane.queue.begin());
        Begin(entry);
    }
}

void Skeleton::Announce(int track) {
    // The copy keeps the entry alive when its own handler replaces the animation. The flag is set
    // before the handlers run, so they can't cause a second report.
    const auto entry = lanes[track].current;
    if (entry && !std::exchange(lanes[track].announced, true)) {
        if (entry->onStart) {
            Guarded(this, "an animation's start", entry->onStart);
        }
        started.Raise(*entry);
    }
}

void Skeleton::OnRoundCompleted(int track) {
    const auto entry = lanes[track].current;
    if (entry->onComplete) {
        Guarded(this, "an animation's end", entry->onComplete);
    }
    completed.Raise(*entry);
    Lane& lane = lanes[track];
    // A handler may have begun another animation, or started the wait through AddAnimation; in
    // either case the queue is left alone. A looping entry gives way to the queue at the end of
    // its round.
    if (lane.current == entry && !lane.wait && !lane.queue.empty()) {
        lane.wait = lane.queue.front()->delay;
        RunQueue(track, 0);
    }
}

bool Skeleton::HasSkin(std::string_view name) const {
    return GetRig().FindSkin(name) != nullptr;
}

void Skeleton::SetSkin(std::string_view name) {
    const auto wanted = GetRig().FindSkin(name);
    if (!wanted) {
        LogFailure("{} has no skin called {}", Description(), name);
        return;
    }
    // The old skin's slots go back to the template's poses before the new skin is applied, so a
    // slot in both ends up with the new value.
    const auto old = std::exchange(skin, wanted);
    for (size_t i = 0; old && i < old->slots.size(); ++i) {
        if (const int slot = old->slots[i]; slot != Rig::kNone) {
            SetSlotPose(slot, GetRig().Slots()[slot].pose);
        }
    }
    for (size_t i = 0; i < wanted->slots.size(); ++i) {
        if (const int slot = wanted->slots[i]; slot != Rig::kNone) {
            WriteTrack(wanted->clip->tracks[i], slot, 0);
            // The value just written becomes the slot's pose, so releasing a clip brings back the
            // skin and not the template's look.
            SetSlotPose(slot, ReadSlot(slot));
        }
    }
}

std::string_view Skeleton::Skin() const {
    return skin ? skin->clip->name : std::string_view();
}

}  // namespace engine
