// Emits, moves and draws small sprites. In a template:
//
//   <particles sprite="Effect/Chip" burst="12" life="0.4 0.8" speed="3 6" angle="-90" spread="100"
//              size="0.1 0.25" endScale="0.3" spin="-400 400" gravity="18" fadeOut="0.3" order="20"/>
//
// The attributes are the fields of ParticleSettings, and `sortingLayer`, `order` and `material` as for any
// renderer. A range is "min max" or a single number; `colors` is a list of "#rrggbbaa" separated by blanks.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/random.h"
#include "platform/render/renderer.h"

namespace platform {

class Sprite;

struct FloatRange {
    float min = 0, max = 0;
};

// Lengths are in world units, times in seconds, angles in degrees counter-clockwise from the right.
struct ParticleSettings {
    std::shared_ptr<Sprite> sprite;  // Null: plain squares.
    std::vector<Color> colors;       // Each particle takes one at random; none means white.

    bool autoPlay = true;  // Starts afresh whenever the object becomes active.
    bool loop = false;
    bool worldSpace = false;  // Particles stay where they were born when the object moves on.
    float delay = 0;
    float duration = 1;
    int burst = 0;   // Emitted at the start of each run through `duration`.
    float rate = 0;  // Emitted per second during it.
    int maxParticles = 256;

    float radius = 0;  // Born within this distance of the origin,
    Vec2 box{};        // or within a box of this size.
    float angle = 90;
    float spread = 360;  // The width of the fan around `angle`.

    FloatRange life{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.2f, 0.2f};  // The width; the height keeps the sprite's shape.
    FloatRange rotation;
    FloatRange spin;     // Per second.
    float gravity = 0;   // Downward acceleration.
    float drag = 0;      // The rate at which speed dies away, per second.
    float endScale = 1;  // The size at death over the size at birth.
    float fadeIn = 0;    // As fractions of the life.
    float fadeOut = 0;
};

class ParticleSystem : public Renderer {
public:
    void Read(const XmlElement& element);

    // Starts emitting from the beginning; particles already alive carry on.
    void Play();
    // Stops emitting.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }

    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(Canvas& canvas, const Affine& view, const Paint& paint) override;

    ParticleSettings settings;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void CopySettingsFrom(const Component& original) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin;
        Color color;
    };

    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    float Pick(FloatRange range);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float clock_ = 0;
    float owed_ = 0;       // The fraction of a particle that `rate` has not paid out yet.
    RandomStream random_;  // Its own stream: decoration must not disturb the game's random numbers.
};

}  // namespace platform
