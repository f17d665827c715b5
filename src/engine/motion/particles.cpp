/*
 * Keeps a list of births and turns it into moving pictures. Restart sets the schedule on the
 * emitter's own clock, LateUpdate advances that clock, lets EmitDue add what has come due and then
 * erases what has outlived its life. Emit draws the rest, deriving place, turn, size and colour
 * from each seed and age, so drawing changes no state.
 */
#include "engine/motion/particles.h"

#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// The limit for each emitter. Spawn drops a birth beyond it rather than putting it off.
constexpr size_t kMaxParticles = 1000;
// Without an alphaOverLife curve, opacity stays full until 0.6 of the life and then falls evenly:
// at 0.8 it is (1 - 0.8) / 0.4 = 0.5.
constexpr float kFadeShare = 0.4f;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// The things that chance decides about a particle.
enum class Trait { Life, Place, Speed, Size, Angle, Spin, Radius, BoxX, BoxY, Sway, Sprite, Color, Count };

// One counter for the births of all emitters, so that particles born together still differ.
struct ParticleSeeds : Service {
    uint32_t last = 0;
};

// From 0 up to but not including 1; always the same for one seed and trait.
float Chance(uint32_t seed, Trait trait) {
    // Each pair of seed and trait gets its own number before mixing: seed 5 with Speed gives 5 *
    // 12 + 2 = 62. Reordering the traits therefore changes how every particle looks. Overflow just
    // wraps, as the type is unsigned.
    uint32_t bits = (seed * static_cast<uint32_t>(Trait::Count) + static_cast<uint32_t>(trait)) * 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x85ebca6bu;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Within(FloatRange range, uint32_t seed, Trait trait) {
    return Lerp(range.min, range.max, Chance(seed, trait));
}

template <class T>
const T& ItemAt(const std::vector<T>& items, float share) {
    // A share of 1, which a flipbook reaches at the end of a life, would point past the list; the
    // minimum keeps it on the last item. Of 4 items, 0.6 picks index 2. The list must not be
    // empty, since size() - 1 would wrap.
    return items[std::min(static_cast<size_t>(share * static_cast<float>(items.size())), items.size() - 1)];
}

}  // namespace

void FieldTraits<FloatRange>::Read(FloatRange& value, const FieldSource& source) {
    const Vec2 pair = source.Require(ParseVec2(source.text), "a number or \"min max\"");
    value = {pair.x, pair.y};
}

COMPONENT(Particles) {
    schema.Inherit<Drawable>();
    FIELDS(sprite, colors, endColor, flipbook, burst, rate, duration, delay, loop, prewarm);
    FIELDS(life, speed, size, angle, spin, radius, box, stretch, direction, spread, even, align);
    FIELDS(gravity, drag, sway, swayRate, sizeOverLife, alphaOverLife, world, playOnEnable, deactivate, unscaled);
}

void Particles::OnEnable() {
    if (playOnEnable) {
        Restart();
    }
}

void Particles::OnDisable() {
    particles.clear();
    emitting = false;
    // Makes LateUpdate return early, so the clock stands still until the next Restart.
    played = false;
}

void Particles::PlayAll(Node& node) {
    for (const Handle<Particles>& emitter : node.GetComponentsInChildren<Particles>()) {
        if (emitter->IsEnabled() && emitter->GetNode().IsActiveInTree()) {
            emitter->Restart();
        }
    }
}

bool Particles::AnyAlive(const Node& node) {
    return std::ranges::any_of(node.GetComponentsInChildren<Particles>(), [](const Handle<Particles>& emitter) {
        return emitter->emitting || !emitter->particles.empty();
    });
}

void Particles::Stop() {
    for (const Handle<Particles>& emitter : GetNode().GetComponentsInChildren<Particles>()) {
        emitter->emitting = false;
    }
}

void Particles::Clear() {
    for (const Handle<Particles>& emitter : GetNode().GetComponentsInChildren<Particles>()) {
        emitter->particles.clear();
    }
}

// Nothing is born before LateUpdate, so that whoever plays it can still place and colour it.
void Particles::Restart() {
    // Prewarming puts the start in the past and ignores the delay: with a longest life of 2
    // seconds, the first EmitDue makes up 2 seconds of births, as if the loop had been running.
    start = clock + (loop && prewarm ? -life.max : delay);
    emittedUpTo = start;
    owed = 0;
    bursts = 0;
    emitting = true;
    played = true;
}

void Particles::LateUpdate() {
    if (!played) {
        return;
    }
    clock += unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (emitting && clock >= start) {
        EmitDue();
    }
    // This comes after EmitDue, so that births made up from the past whose life is already over
    // are gone before they are drawn.
    std::erase_if(particles, [this](const Particle& particle) { return clock - particle.birth >= particle.life; });
    // IsAlive also looks at the emitters below the node, which deactivating it would cut short.
    if (deactivate && !emitting && particles.empty() && !IsAlive()) {
        GetNode().SetActive(false);
    }
}

void Particles::EmitDue() {
    // With a duration of 0, a looping emitter would burst at the same instant without end.
    const double round = std::max(duration, Time::kStep);
    // `bursts` counts the rounds that have had their burst. A long step makes up several, each
    // dated by its own round, and multiplying from `start` keeps rounding errors from adding up.
    for (; start + bursts * round <= clock && (loop || bursts == 0); ++bursts) {
        for (int i = 0; i < burst; ++i) {
            // The middle of each equal part: a burst of 4 gets 0.125, 0.375, 0.625 and 0.875, so
            // in a full circle the first and last don't coincide.
            const float place = (static_cast<float>(i) + 0.5f) / static_cast<float>(burst);
            Spawn(start + bursts * round, even ? std::optional(place) : std::nullopt);
        }
    }
    // A single round earns nothing past its end, even when the step goes beyond it.
    const double upTo = loop ? clock : std::min(clock, start + round);
    for (owed += rate * (upTo - emittedUpTo); owed >= 1; owed -= 1) {
        // Births are dated back to when they were due, so they don't clump at low frame rates.
        // With rate 10, upTo 2 and owed 2.5 they fall at 1.85 and 1.95, and 0.5 is carried over.
        Spawn(rate > 0 ? upTo - (owed - 1) / rate : upTo);
    }
    emittedUpTo = upTo;
    // A single burst without a rate is finished at once.
    emitting = loop || (rate > 0 && clock < start + round);
}

void Particles::Spawn(double birth, std::optional<float> place) {
    if (particles.size() < kMaxParticles) {
        const uint32_t seed = ++Use<ParticleSeeds>().last;
        const Vec2 origin = world ? GetNode().WorldPosition() : Vec2();
        particles.push_back(
            {birth, Within(life, seed, Trait::Life), seed, place.value_or(Chance(seed, Trait::Place)), origin});
    }
}

// Solves the motion directly for any age instead of adding up steps, so the result doesn't depend
// on the frame rate.
Particles::Flight Particles::FlightOf(const Particle& particle, float age) const {
    const uint32_t seed = particle.seed;
    // The fan is centred on `direction`: 90 with a spread of 60 covers 60 to 120 degrees.
    const float radians = (direction + (particle.place - 0.5f) * spread) * kRadiansPerDegree;
    const Vec2 heading(std::cos(radians), std::sin(radians));
    const Vec2 launch = heading * Within(speed, seed, Trait::Speed);
    Vec2 from = heading * Within(radius, seed, Trait::Radius);
    from += box * Vec2(Chance(seed, Trait::BoxX) - 0.5f, Chance(seed, Trait::BoxY) - 0.5f);
    if (sway != 0) {
        from.x += sway * std::sin((age * swayRate + Chance(seed, Trait::Sway)) * kFullTurn);
    }
    if (drag <= 0) {
        return {from + launch * age + gravity * (age * age / 2), launch + gravity * age};
    }
    // With drag, the velocity nears gravity / drag, and what separates the launch from it shrinks
    // by exp(-drag * age). The position is the integral of that. The division is why zero drag is
    // handled above.
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    return {from + terminal * age + (launch - terminal) * ((1 - left) / drag), terminal + (launch - terminal) * left};
}

Color Particles::ColorOf(const Particle& particle, float share) const {
    Color own = colors.empty() ? Color() : ItemAt(colors, Chance(particle.seed, Trait::Color));
    if (endColor) {
        own = Lerp(own, *endColor, share);
    }
    return own.WithAlpha(own.a * Clamp01(alphaOverLife ? alphaOverLife->Evaluate(share) : (1 - share) / kFadeShare));
}

void Particles::Emit(Canvas& canvas) const {
    if (sprite.empty()) {
        return;
    }
    // Only the birth point is brought from world to canvas coordinates. The flight is added after
    // that, so it still turns and scales with the canvas transform.
    const Transform toLocal = world ? canvas.transform.Inverse() : Transform();
    for (const Particle& particle : particles) {
        Draw(canvas, particle, toLocal.Apply(particle.origin));
    }
}

void Particles::Draw(Canvas& canvas, const Particle& particle, Vec2 offset) const {
    const uint32_t seed = particle.seed;
    // Subtracted as doubles first, because a float of a large clock would lose the small
    // differences.
    const float age = static_cast<float>(clock - particle.birth);
    const float share = Clamp01(age / particle.life);
    const SpriteRef picture = ItemAt(sprite, flipbook ? share : Chance(seed, Trait::Sprite));
    if (!picture) {
        return;
    }
    const Flight flight = FlightOf(particle, age);
    const float width = Within(size, seed, Trait::Size) * (sizeOverLife ? sizeOverLife->Evaluate(share) : 1);
    // Keeps the picture's proportions: 32 wide, from a picture of 64 by 128, gives 64 high at
    // stretch 1.
    const Vec2 extent(width, width * stretch * picture->size.y / picture->size.x);
    const float turned = Within(angle, seed, Trait::Angle) + Within(spin, seed, Trait::Spin) * age;
    const float heading = align ? flight.velocity.Angle() : 0;
    canvas.Picture(*picture.frame, offset + flight.position, extent, heading + turned, ColorOf(particle, share));
}

}  // namespace engine
