/*
 * Plays clips on numbered layers and writes their values into the properties of nodes. Authored
 * clips collect in a ClipSource, Validate moves them into its Rig, and StartLayer sets one going
 * and puts the player on the ClipClock. In the Clips phase the clock advances each scheduled
 * player: a layer moves its time, shows its pose, then fires due events and ends rounds. Writes go
 * through slots, which remember the pose and the last written value so that a change made
 * elsewhere can be told apart. Handlers may re-enter the player at almost any point, so loops
 * compare a layer's serial before going on.
 */
#include "engine/motion/clip_player.h"

#include "engine/audio/interface_sounds.h"
#include "engine/content/markup.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/particles.h"
#include "engine/scene/schema.h"

namespace engine {

// Advances the players that have something to play; the others cost nothing.
class ClipClock : public Service {
  public:
    void Run(Phase phase) override {
        if (phase == Phase::Clips) {
            // Raised before any player runs, so a layer that starts during this pass carries the
            // same number and is first advanced in the next.
            ++pass;
            players.ForEach([this](ClipPlayer& player) { Advance(player); });
        }
    }

    LiveList<ClipPlayer> players;
    int64_t pass = 0;

  private:
    void Advance(ClipPlayer& player) {
        // A negative speed counts as 0; clips do not run backwards.
        const float seconds = (player.unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(player.speed, 0.0f);
        bool busy = false;
        Guarded(&player, "a clip", [&] { busy = player.IsLive() && player.Advance(seconds); });
        // The flag and the list change together. A player that has finished or is not live leaves
        // the clock until something calls Schedule.
        if (!busy) {
            player.scheduled = false;
            players.Remove(player);
        }
    }
};

void FieldTraits<ClipSource>::Read(ClipSource& value, const FieldSource& source) {
    // Each read appends to the same list, so clips written inline and sets named in the text add
    // up in the order they are read.
    if (!value.shared) {
        value.shared = std::make_shared<ClipSource::Shared>();
    }
    ClipList& listed = value.shared->listed;
    if (source.element) {
        listed.push_back(std::make_shared<Clip>(Clip::Read(*source.element)));
        return;
    }
    for (const std::string_view set : SplitWords(source.text)) {
        std::ranges::copy(ClipSets::Get(set), std::back_inserter(listed));
    }
}

COMPONENT(ClipPlayer) {
    // Three names for one member: whichever the markup uses, the clips land in the same source.
    schema.Field<&ClipPlayer::source>("clips").Field<&ClipPlayer::source>("clip").Field<&ClipPlayer::source>("skin");
    FIELDS(speed, unscaled);
    HANDLERS(Deactivate);
}

// The first moment at which the whole template is known, and the last at which it is certain to be in its pose.
void ClipPlayer::Validate() const {
    if (source.shared) {
        // The list is emptied as it is handed over, so another player that shares this source does
        // not add the same clips again.
        source.shared->rig.Add(std::exchange(source.shared->listed, {}), GetNode());
    }
}

const Rig& ClipPlayer::GetRig() const {
    static const Rig kEmpty;
    return source.shared ? source.shared->rig : kEmpty;
}

Rig& ClipPlayer::OwnRig() {
    // Copy on write: a rig that other players share, or that does not exist yet, is replaced by a
    // copy of this player's own before it is changed. Every change to the clips after loading has
    // to go through here.
    if (source.shared.use_count() != 1) {
        source.shared = std::make_shared<ClipSource::Shared>(ClipSource::Shared{{}, GetRig()});
    }
    return source.shared->rig;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return GetRig().FindClip(name) != nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const auto fitted = GetRig().FindClip(name);
    return fitted ? fitted->clip->length : 0;
}

void ClipPlayer::AddClips(std::string_view set) {
    OwnRig().Add(ClipSets::Get(set), GetNode());
}

void ClipPlayer::SetCurve(std::string_view name, std::string_view node, Property::Kind property, Curve curve) {
    const auto fitted = GetRig().FindClip(name);
    if (!fitted) {
        LogFailure("{} has no clip called {}", Description(), name);
        return;
    }
    // The fitted clip is const and may be playing elsewhere, so a copy is edited. Layers already
    // running keep the old one.
    const auto clip = std::make_shared<Clip>(*fitted->clip);
    std::erase_if(clip->tracks, [&](const Track& old) {
        // Compares the nodes found and not the paths, so two spellings of one node's path match.
        return old.property.kind == property && GetNode().Find(old.node) == GetNode().Find(node);
    });
    Track& track = clip->tracks.emplace_back();
    track.node = node;
    track.property.kind = property;
    track.curve = std::move(curve);
    track.where = clip->where;
    OwnRig().Add({clip}, GetNode());
}

const ClipPlayer::Layer& ClipPlayer::LayerAt(int layer) const {
    static const Layer kIdle;
    // A layer never used, or out of range, reads as idle, so callers can ask about it without a
    // check.
    return layer >= 0 && layer < LayerCount() ? layers[layer] : kIdle;
}

void ClipPlayer::RequireLayer(int layer) {
    if (layer < 0 || layer >= kMaxLayers) {
        throw std::out_of_range(fmt::format("There is no layer {}", layer));
    }
}

void ClipPlayer::StartLayer(int index, std::shared_ptr<const Rig::Fitted> fitted, bool loop, float normalisedTime) {
    RequireLayer(index);
    layers.resize(std::max(LayerCount(), index + 1));
    // Resets whatever ran here and raises the serial, so a loop that is still working on the old
    // clip stops. The fitted clip was passed by value and outlives this even if the layer held the
    // same one.
    StopLayer(index);
    Layer& layer = layers[index];
    const Clip& clip = *fitted->clip;
    layer.fitted = std::move(fitted);
    layer.loop = loop;
    layer.time = std::max(normalisedTime, 0.0f) * static_cast<double>(clip.length);
    // A looping 2-second clip started at 1.25 gets time 2.5 and round 1, which leaves 0.5 seconds
    // into the round. Events before 0.5 are skipped; one at exactly 0.5 still fires, thanks to the
    // tolerance.
    layer.round = loop ? static_cast<int>(layer.time / clip.length) : 0;
    layer.startedInPass = Use<ClipClock>().pass;
    const double skipped = layer.time - layer.round * static_cast<double>(clip.length) - Time::kTolerance;
    layer.nextEvent = std::ranges::lower_bound(clip.events, skipped, {}, &ClipEvent::time) - clip.events.begin();
    Schedule();
    ShowPose(index);
}

void ClipPlayer::StopLayer(int index) {
    if (index >= 0 && index < LayerCount()) {
        // The serial outlives the reset and goes up, since it must differ from the one that
        // waiting code remembers.
        const uint32_t serial = layers[index].serial;
        layers[index] = {};
        layers[index].serial = serial + 1;
    }
}

void ClipPlayer::Schedule() {
    if (!std::exchange(scheduled, true)) {
        Use<ClipClock>().players.Add(*this);
    }
}

double ClipPlayer::Now() const {
    return unscaled ? Time::UnscaledNow() : Time::Now();
}

bool ClipPlayer::Advance(float seconds) {
    const auto isPlaying = [](const Layer& layer) { return layer.fitted && !layer.finished; };
    const int64_t pass = Use<ClipClock>().pass;
    // The count and IsLive are read again each time, because an event may add layers or disable
    // this player.
    for (int i = 0; i < LayerCount() && IsLive(); ++i) {
        // A clip that an event has just started shows its first pose for this frame.
        if (isPlaying(layers[i]) && layers[i].startedInPass != pass) {
            AdvanceLayer(i, seconds);
        }
    }
    return std::ranges::any_of(layers, isPlaying);
}

void ClipPlayer::AdvanceLayer(int index, float seconds) {
    const uint32_t serial = layers[index].serial;
    const double length = layers[index].fitted->clip->length;
    layers[index].time += seconds * layers[index].speed;
    const double roundEnd = (layers[index].round + 1) * length;
    // Snaps to the end of the round, so that rounding errors in the summed time do not put the end
    // off by a frame.
    if (std::abs(layers[index].time - roundEnd) < Time::kTolerance) {
        layers[index].time = roundEnd;
    }
    ShowPose(index);
    // Works off every round that a long frame covered. With a length of 1, round 0 and time 2.3,
    // the pose at 0.3 is shown once, rounds 0 and 1 fire their remaining events and complete, and
    // then round 2 fires its events up to 0.3. The layer is indexed afresh on each turn, as a
    // handler may have resized the vector.
    while (layers[index].serial == serial && !layers[index].finished && FireDueEvents(index)) {
        Layer& layer = layers[index];
        if (layer.time < (layer.round + 1) * length) {
            return;
        }
        ++layer.round;
        layer.nextEvent = 0;
        // Set before OnRoundCompleted, so that listeners already find a clip without a loop
        // finished.
        layer.finished = !layer.loop;
        layer.finishedAt = Now();
        OnRoundCompleted(index);
    }
}

// False when a handler has taken the layer over.
bool ClipPlayer::FireDueEvents(int index) {
    // The copy keeps the clip, and so the event being fired, alive if a handler replaces the
    // layer.
    const Layer before = layers[index];
    const Clip& clip = *before.fitted->clip;
    const double time = before.time - before.round * static_cast<double>(clip.length) + Time::kTolerance;
    for (size_t i = before.nextEvent; i < clip.events.size() && clip.events[i].time <= time; ++i) {
        // Counted before it fires, so an event is behind us by the time its handler runs.
        ++layers[index].nextEvent;
        Fire(clip.events[i]);
        if (layers[index].serial != before.serial) {
            return false;
        }
    }
    return true;
}

void ClipPlayer::Fire(const ClipEvent& clipEvent) {
    const Handle<Node> target = GetNode().Find(clipEvent.node);
    switch (clipEvent.kind) {
        case ClipEvent::Kind::Call:
            if (!target || !target->CallHandler(clipEvent.name, clipEvent.argument)) {
                LogFailure("{}: {} finds no handler called {}", clipEvent.where, Description(), clipEvent.name);
            }
            break;
        case ClipEvent::Kind::Sound:
            InterfaceSounds::Play(clipEvent.name);
            break;
        case ClipEvent::Kind::Emit:
            Particles::PlayAll(*target);
            break;
        case ClipEvent::Kind::Named:
            event.Raise(clipEvent.name);
            break;
    }
}

void ClipPlayer::Deactivate() {
    GetNode().SetActive(false);
}

void ClipPlayer::ShowPose(int index) {
    const Layer layer = layers[index];
    const Clip& clip = *layer.fitted->clip;
    // A loop wraps, so 2.5 seconds into a 2-second clip shows 0.5 and exactly 2 shows the first
    // pose. Other clips hold their last pose.
    const double time = layer.loop ? std::fmod(layer.time, clip.length) : std::min<double>(layer.time, clip.length);
    // Activating a node runs its components, which may start something else on this layer.
    for (size_t i = 0; i < clip.tracks.size() && layers[index].serial == layer.serial; ++i) {
        // The fitted slots run parallel to the clip's tracks: slot i belongs to track i.
        WriteTrack(clip.tracks[i], layer.fitted->slots[i], static_cast<float>(time));
    }
}

void ClipPlayer::WriteTrack(const Track& track, int slot, float time) {
    if (slot == Rig::kNone || !Linked(slot).link) {
        return;
    }
    // Values that cannot blend are stepped, and nothing is written before the first key. For a
    // sprite track the curve gives an index into the track's sprites.
    if (!track.property.Blends()) {
        time += Time::kTolerance;
        if (time >= track.curve.StartTime()) {
            const float key = track.curve.Evaluate(time);
            const bool isSprite = !track.sprites.empty();
            WriteSlot(slot, isSprite ? PropertyValue{0, track.sprites[static_cast<size_t>(key)]} : PropertyValue{key});
        }
        return;
    }
    float value = track.curve.Evaluate(time);
    if (track.mode != Track::Mode::Replace) {
        SlotState& state = slots[slot];
        // An offset counts from wherever an anchor, a layout or code has put the node.
        if (const PropertyValue now = state.link.Read(); now != state.written) {
            state.pose = now;
        }
        value = track.mode == Track::Mode::Add ? state.pose.number + value : state.pose.number * value;
    }
    WriteSlot(slot, {value});
}

ClipPlayer::SlotState& ClipPlayer::Linked(int slot) {
    // Slots are made on first use, and growing the vector invalidates references to other slots.
    if (static_cast<size_t>(slot) >= slots.size()) {
        slots.resize(slot + 1);
    }
    SlotState& state = slots[slot];
    // The node is looked up just once, found or not. Pose and written both start from the rig's
    // pose, so an untouched property does not look changed.
    if (!std::exchange(state.linked, true)) {
        const Rig::Slot& rigged = GetRig().Slots()[slot];
        if (const Handle<Node> target = GetNode().Find(rigged.node)) {
            state.link = PropertyLink(*target, rigged.property);
        }
        state.pose = rigged.pose;
        state.written = rigged.pose;
    }
    return state;
}

PropertyValue ClipPlayer::ReadSlot(int slot) {
    const SlotState& state = Linked(slot);
    return state.link ? state.link.Read() : state.pose;
}

void ClipPlayer::WriteSlot(int slot, PropertyValue value) {
    SlotState& state = Linked(slot);
    state.written = value;
    state.dirty = true;
    // The state is noted first and the link copied, because the write may activate a node whose
    // components call back into this player and move the slots.
    if (const PropertyLink link = state.link) {
        link.Write(value);
    }
}

void ClipPlayer::RestoreSlot(int slot) {
    SlotState& state = Linked(slot);
    // Only a value that is still the clip's own is undone. With a pose of 1 and 0.5 written, a
    // property that reads 0.5 returns to 1, while one that code has set to 0.8 stays.
    if (state.dirty && ReadSlot(slot) == state.written) {
        WriteSlot(slot, state.pose);
    }
    // WriteSlot marks the slot dirty again, so the flag is cleared last, and through the index
    // since the reference may be stale by now.
    slots[slot].dirty = false;
}

void ClipPlayer::RestoreAllSlots() {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].dirty) {
            RestoreSlot(static_cast<int>(slot));
        }
    }
}

void ClipPlayer::SetSlotPose(int slot, PropertyValue pose) {
    // The new pose is also what a later restore returns to and what added or multiplied tracks
    // count from.
    Linked(slot).pose = pose;
    WriteSlot(slot, pose);
}

}  // namespace engine
