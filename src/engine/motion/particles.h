#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/drawable.h"
#include "engine/motion/curve.h"

namespace engine {

// A field written "min max", or one number for both.
struct FloatRange {
    float min = 0;
    float max = min;
};

ENGINE_DECLARE_FIELD_TYPE(FloatRange);

// An emitter of small pictures; docs/motion.md explains its fields. A particle is only a birth and a seed, from which
// drawing works out where it is, so a run without a display pays next to nothing. It leaves the game's Random alone.
class Particles : public Drawable {
  public:
    static void Describe(Schema<Particles>& schema);

    std::vector<SpriteRef> sprite;
    std::vector<Color> colors;
    std::optional<Color> endColor;
    bool flipbook = false;

    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;

    FloatRange life{1};
    FloatRange speed;
    FloatRange size{32};
    FloatRange angle;
    FloatRange spin;
    FloatRange radius;
    Vec2 box;
    float stretch = 1;
    float direction = 90;
    float spread = 360;
    bool even = false;
    bool align = false;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;
    float swayRate = 1;
    std::optional<Curve> sizeOverLife;
    std::optional<Curve> alphaOverLife;

    bool world = false;
    bool playOnEnable = true;
    bool deactivate = false;
    bool unscaled = false;

    // These four include the active emitters below the node.
    // Starts emitting from the beginning; particles that are under way fly on.
    void Play() { PlayAll(GetNode()); }
    // Emits no more.
    void Stop();
    // Removes the particles that are under way.
    void Clear();
    // Whether anything is under way or still to come.
    bool IsAlive() const { return AnyAlive(GetNode()); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // The same for a node that need not have an emitter itself.
    static void PlayAll(Node& node);
    static bool AnyAlive(const Node& node);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Emit(Canvas& canvas) const override;

  private:
    struct Particle {
        double birth;
        float life;
        uint32_t seed;
        float place;  // In the fan, from 0 to 1.
        Vec2 origin;  // The emitter's world position at the birth, for `world`.
    };

    struct Flight {
        Vec2 position;
        Vec2 velocity;
    };

    void Restart();
    void EmitDue();
    void Spawn(double birth, std::optional<float> place = std::nullopt);
    Flight FlightOf(const Particle& particle, float age) const;
    Color ColorOf(const Particle& particle, float share) const;
    void Draw(Canvas& canvas, const Particle& particle, Vec2 offset) const;

    std::vector<Particle> particles;
    double clock = 0;
    double start = 0;  // Of the first round.
    double owed = 0;   // The part of a particle that the rate has built up.
    double emittedUpTo = 0;
    int bursts = 0;
    bool emitting = false;
    bool played = false;
};

}  // namespace engine
