/*
 * Turns a clip or skin element into a Clip. Clip::Read takes the element's own attributes, then
 * hands each child to AddChild, which appends either an event or one track for each pairing of
 * node and property. kTrackTypes says which properties a tag drives and how its values combine
 * with what is there. The length and the order of the events are settled last, because both depend
 * on all the children. Text that makes no sense ends in Element::Fail.
 */
#include <fmt/core.h>

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/content/markup.h"
#include "engine/core/time.h"
#include "engine/motion/clip.h"

namespace engine {
namespace {

using Kind = Property::Kind;
using Mode = Track::Mode;

// Holds the place of an event with at="end" until the clip's length is known. Being infinite, it
// is cut down to that length by the std::min in PlaceEvents.
constexpr float kAtEnd = std::numeric_limits<float>::infinity();

// One element becomes a track for each of its properties.
struct TrackType {
    std::string_view tag;
    // The position in this list is the channel that ReadValue picks out of a key's value, so color
    // must keep the order red, green, blue, alpha.
    std::vector<Kind> kinds;
    Mode mode = Mode::Replace;
    // Used when the element has no name attribute of its own.
    std::string_view field{};
};

// AddTracks finds the tag here, and ReadValue chooses the parser by the entry's shape: apart from
// color, two kinds are read as a pair and a single numeric kind as one number.
const std::vector<TrackType> kTrackTypes = {
    {"pos", {Kind::X, Kind::Y}},
    {"x", {Kind::X}},
    {"y", {Kind::Y}},
    {"move", {Kind::X, Kind::Y}, Mode::Add},
    {"dx", {Kind::X}, Mode::Add},
    {"dy", {Kind::Y}, Mode::Add},
    {"scale", {Kind::ScaleX, Kind::ScaleY}},
    {"sx", {Kind::ScaleX}},
    {"sy", {Kind::ScaleY}},
    {"grow", {Kind::ScaleX, Kind::ScaleY}, Mode::Multiply},
    {"rot", {Kind::Rotation}},
    {"turn", {Kind::Rotation}, Mode::Add},
    {"alpha", {Kind::Alpha}},
    {"color", {Kind::Red, Kind::Green, Kind::Blue, Kind::Alpha}},
    {"sprite", {Kind::Sprite}},
    {"active", {Kind::Active}},
    {"size", {Kind::Width, Kind::Height}},
    {"fill", {Kind::Field}, Mode::Replace, "fillAmount"},
    {"field", {Kind::Field}},
};

template <class T>
T Parsed(std::optional<T> value, std::string_view text) {
    if (!value) {
        throw std::invalid_argument(fmt::format("\"{}\" makes no sense here", text));
    }
    return *value;
}

// An absent attribute yields the given default, so an empty optional can only mean that the text
// was there and was refused. That is why text may be dereferenced in the failure branch.
template <class T>
T Attribute(const Element& element, std::string_view name, std::optional<T> (*parse)(std::string_view), T absent) {
    const std::string* const text = element.Find(name);
    const std::optional<T> value = text ? parse(*text) : absent;
    if (!value) {
        element.Fail(fmt::format("{} cannot be \"{}\"", name, *text));
    }
    return *value;
}

std::string Text(const Element& element, std::string_view name, std::string absent = {}) {
    const std::string* const text = element.Find(name);
    return text ? *text : absent;
}

// sizeof counts the terminating zero, so the lengths tested are 5 and 9: four or eight digits with
// one character before them.
bool NamesOpacity(const KeyText& key) {
    return key.value.size() == sizeof("rgba") || key.value.size() == sizeof("rrggbbaa");
}

// A curve holds only numbers, so the key's value becomes an index into track.sprites. Each key
// appends an entry, even for a repeated name, and "-" is accepted without a frame.
float AddSprite(Track& track, std::string_view name) {
    const SpriteFrame* const frame = SpriteFrame::Find(name);
    if (!frame && name != "-") {
        throw std::invalid_argument(fmt::format("there is no sprite called {}", name));
    }
    track.sprites.push_back({frame});
    return static_cast<float>(track.sprites.size() - 1);
}

// Gives one channel of the key's text. The same text is parsed again for every channel: "3 4"
// under pos gives 3 for channel 0 and 4 for channel 1.
float ReadValue(Track& track, const TrackType& type, size_t channel, std::string_view text) {
    if (track.property.kind == Kind::Sprite) {
        return AddSprite(track, text);
    }
    if (track.property.kind == Kind::Active) {
        return text == "1" || (text != "0" && Parsed(ParseBool(text), text));
    }
    if (type.tag == "color") {
        const Color color = Parsed(ParseColor(text), text);
        return std::array{color.r, color.g, color.b, color.a}[channel];
    }
    if (type.kinds.size() == 2) {
        const Vec2 pair = Parsed(ParseVec2(text), text);
        return channel == 0 ? pair.x : pair.y;
    }
    return Parsed(ParseFloat(text), text);
}

// The returned keys hold views into the element's text, so the element must outlive them.
std::vector<KeyText> ReadKeys(const Element& element, const Element& clip) {
    if (const std::string* const value = element.Find("value")) {
        // A value attribute wins over keys, ease and repeat, which are then not looked at.
        return {{0, *value, Ease::Step}};
    }
    const Ease ease = Attribute(element, "ease", ParseEase, Attribute(clip, "ease", ParseEase, Ease::Linear));
    const std::vector<KeyText> once = SplitKeys(element.Require("keys"), ease);
    std::vector<KeyText> keys;
    for (int round = 0; round < std::max(Attribute(element, "repeat", ParseInt, 1), 1); ++round) {
        // Each round starts at the last key of the round before. "0 0; 1 5" with repeat 2 gives
        // keys at 0, 1, 1 and 2; the two at 1 make the value jump back to 0. A repeat below 1
        // counts as 1.
        const float start = keys.empty() ? 0 : keys.back().time;
        for (const KeyText& key : once) {
            keys.push_back({start + key.time, key.value, key.ease});
        }
    }
    return keys;
}

void AddTracksOfNode(Clip& clip, Track common, const TrackType& type, const std::vector<KeyText>& keys, float delay) {
    for (size_t channel = 0; channel < type.kinds.size(); ++channel) {
        // Without an opacity in at least one key there is no alpha track, so a colour change
        // leaves the node's alpha to others.
        if (type.tag == "color" && type.kinds[channel] == Kind::Alpha && std::ranges::none_of(keys, NamesOpacity)) {
            continue;
        }
        Track& track = clip.tracks.emplace_back(common);
        track.property.kind = type.kinds[channel];
        std::vector<Curve::Key> curve;
        for (const KeyText& key : keys) {
            // Properties that cannot blend hold the old value until the next key is reached,
            // whatever ease was written.
            const Ease ease = track.property.Blends() ? key.ease : Ease::Step;
            curve.push_back({key.time + delay, ReadValue(track, type, channel, key.value), ease});
        }
        track.curve = Curve::Flowing(std::move(curve));
    }
}

void AddTracks(Clip& clip, const Element& element, const Element& clipElement) {
    const auto type = std::ranges::find(kTrackTypes, element.tag, &TrackType::tag);
    if (type == kTrackTypes.end()) {
        element.Fail(fmt::format("there is no kind of track called {}", element.tag));
    }
    element.AllowOnly({"node", "keys", "value", "ease", "delay", "stagger", "repeat", "name"});
    const std::vector<KeyText> keys = ReadKeys(element, clipElement);
    const std::string nodes = Text(element, "node", Text(clipElement, "node", "."));
    float delay = Attribute(element, "delay", ParseFloat, 0.0f);
    for (const std::string_view path : SplitWords(nodes)) {
        Track common;
        common.optional = path.ends_with('?');
        // The bool counts as 0 or 1, so "hat?" loses its last character and "hat" stays whole.
        common.node = path.substr(0, path.size() - common.optional);
        common.property.field = Text(element, "name", std::string(type->field));
        common.mode = type->mode;
        common.where = element.where;
        AddTracksOfNode(clip, std::move(common), *type, keys, delay);
        // Each further node starts later: delay 0.5 and stagger 0.1 on three nodes give 0.5, 0.6
        // and 0.7.
        delay += Attribute(element, "stagger", ParseFloat, 0.0f);
    }
}

ClipEvent ReadEvent(const Element& element) {
    element.AllowOnly({"at", "call", "arg", "name", "node"});
    ClipEvent event;
    event.time = Text(element, "at") == "end" ? kAtEnd : Attribute(element, "at", ParseFloat, 0.0f);
    event.argument = Text(element, "arg");
    event.node = Text(element, "node", ".");
    event.where = element.where;
    if (element.tag == "emit") {
        event.kind = ClipEvent::Kind::Emit;
    } else if (element.tag == "event" && element.Find("call")) {
        event.name = element.Require("call");
    } else {
        event.kind = element.tag == "sound" ? ClipEvent::Kind::Sound : ClipEvent::Kind::Named;
        event.name = element.Require("name");
    }
    if (event.kind == ClipEvent::Kind::Sound && !AudioClips::Find(event.name)) {
        element.Fail(fmt::format("there is no sound called {}", event.name));
    }
    return event;
}

// Parsed, AddSprite and SplitKeys throw std::invalid_argument without knowing the element.
// Catching it here ties the message to the child at fault.
void AddChild(Clip& clip, const Element& child, const Element& clipElement) {
    try {
        if (child.tag == "event" || child.tag == "sound" || child.tag == "emit") {
            clip.events.push_back(ReadEvent(child));
        } else {
            AddTracks(clip, child, clipElement);
        }
    } catch (const std::invalid_argument& error) {
        child.Fail(error.what());
    }
}

float NaturalLength(const Clip& clip) {
    float length = 0;
    for (const Track& track : clip.tracks) {
        length = std::max(length, track.curve.EndTime());
    }
    for (const ClipEvent& event : clip.events) {
        // An event at the end must not count, or its infinite time would become the clip's length.
        length = std::max(length, event.time == kAtEnd ? 0 : event.time);
    }
    return length;
}

// Needs the final clip.length. The list is emptied and refilled in order of time; upper_bound puts
// an event behind those of equal time, so they keep the order in which they were written. A time
// past the end by no more than the tolerance is pulled back to it.
void PlaceEvents(Clip& clip, const Element& element) {
    for (ClipEvent& event : std::exchange(clip.events, {})) {
        if (event.time != kAtEnd && event.time > clip.length + Time::kTolerance) {
            element.Fail(fmt::format("the event at {} lies beyond the end of the clip", event.time));
        }
        event.time = std::min(event.time, clip.length);
        clip.events.insert(std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time), event);
    }
}

}  // namespace

Clip Clip::Read(const Element& element) {
    if (element.tag != "clip" && element.tag != "skin") {
        element.Fail("expected <clip> or <skin>");
    }
    element.AllowOnly({"name", "length", "loop", "next", "layer", "node", "ease"});
    Clip clip;
    clip.name = element.Require("name");
    clip.isSkin = element.tag == "skin";
    clip.loop = Attribute(element, "loop", ParseBool, false);
    clip.layer = Attribute(element, "layer", ParseInt, 0);
    clip.next = Text(element, "next");
    clip.where = element.where;
    for (const Element& child : element.children) {
        AddChild(clip, child, element);
    }
    // A written length replaces the natural one, even a shorter one. The lower bound of one step
    // keeps a clip with only a key at 0 from having no length.
    clip.length = std::max(Attribute(element, "length", ParseFloat, NaturalLength(clip)), Time::kStep);
    PlaceEvents(clip, element);
    return clip;
}

}  // namespace engine
