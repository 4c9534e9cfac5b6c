/*
 * Simulates and draws one effect's particles. Play resets the clock and the random stream; each
 * late update then moves the living particles, removes the expired ones and emits what has fallen
 * due. Positions are kept in world space or in the owner's plane, depending on `worldSpace`, and
 * Emit and Draw must agree on which. Stopping ends emission only, so particles already born live
 * out their time unless Clear is called.
 */
#include "platform/render/particles/particle_system.h"

#include <algorithm>

#include "platform/assets/template.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

FloatRange ReadRange(const XmlElement& element, std::string_view attribute, FloatRange fallback) {
    const Vec2 range = element.GetVec2(attribute, {fallback.min, fallback.max});
    return {range.x, range.y};
}

std::vector<Color> ReadColors(const XmlElement& element) {
    std::vector<Color> colors;
    for (const std::string& word : Words(element.GetText("colors"))) {
        const auto color = Color::Parse(word);
        if (!color) element.Fail("colors: \"" + word + "\" is not a colour");
        colors.push_back(*color);
    }
    return colors;
}

uint64_t NextSeed() {
    // Counting up gives each Play a different stream, and the same streams again when a run makes
    // the same calls in the same order.
    static uint64_t last = 0;
    return ++last;
}

// From 0 to 1 over the first `span` of `progress`.
float Ramp(float progress, float span) { return span > 0 ? std::min(1.f, progress / span) : 1; }

}  // namespace

void ParticleSystem::Read(const XmlElement& element) {
    using S = ParticleSettings;
    constexpr std::pair<std::string_view, bool S::*> kFlags[] = {
        {"autoPlay", &S::autoPlay}, {"loop", &S::loop}, {"worldSpace", &S::worldSpace}};
    constexpr std::pair<std::string_view, float S::*> kNumbers[] = {
        {"delay", &S::delay},       {"duration", &S::duration}, {"rate", &S::rate},       {"radius", &S::radius},
        {"angle", &S::angle},       {"spread", &S::spread},     {"gravity", &S::gravity}, {"drag", &S::drag},
        {"endScale", &S::endScale}, {"fadeIn", &S::fadeIn},     {"fadeOut", &S::fadeOut}};
    constexpr std::pair<std::string_view, FloatRange S::*> kRanges[] = {
        {"life", &S::life}, {"speed", &S::speed}, {"size", &S::size}, {"rotation", &S::rotation}, {"spin", &S::spin}};

    ReadCommon(element);
    // The present value serves as the fallback, so an attribute left out keeps the default from
    // ParticleSettings.
    for (const auto& [name, field] : kFlags) settings.*field = element.GetBool(name, settings.*field);
    for (const auto& [name, field] : kNumbers) settings.*field = element.GetFloat(name, settings.*field);
    for (const auto& [name, field] : kRanges) settings.*field = ReadRange(element, name, settings.*field);
    settings.sprite = ReadAsset<Sprite>(element, "sprite");
    settings.colors = ReadColors(element);
    settings.burst = element.GetInt("burst");
    settings.maxParticles = element.GetInt("maxParticles", settings.maxParticles);
    settings.box = element.GetVec2("box");
    if (settings.duration <= 0 || settings.maxParticles <= 0)
        element.Fail("duration and maxParticles must be positive");
}

void ParticleSystem::CopySettingsFrom(const Component& original) {
    Renderer::CopySettingsFrom(original);
    settings = static_cast<const ParticleSystem&>(original).settings;
}

// Settings can also be changed in code, past the check in Read; a negative count would turn into a
// huge size here.
void ParticleSystem::OnCreate() { particles_.reserve(std::max(0, settings.maxParticles)); }

void ParticleSystem::OnEnable() {
    if (settings.autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    random_ = RandomStream(NextSeed());
    emitting_ = true;
    burstDue_ = true;
    clock_ = -settings.delay;
    owed_ = 0;
}

// Late, so that an effect which is placed after it was activated emits from its new place.
void ParticleSystem::OnLateUpdate() {
    // Moving comes first so that new particles are drawn at their birthplace with age 0 and start
    // to move in the next update.
    Move(Time::Delta());
    if (emitting_) EmitDue(Time::Delta());
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: with drag 2, one step of 0.5 s
    // leaves about 0.37 of the speed, and so do two steps of 0.25 s.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2(0, settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = std::max(clock_, 0.f);
    clock_ += seconds;
    if (clock_ < 0) return;

    // Only time after the delay counts. With delay 0.1, rate 10 and a first step of 0.25 s, the
    // clock goes from -0.1 to 0.15, so 1.5 particles are owed: one is emitted and 0.5 carried
    // over. Without looping, time beyond `duration` is cut off.
    owed_ += settings.rate * ((settings.loop ? clock_ : std::min(clock_, settings.duration)) - from);
    const float whole = std::floor(owed_);
    owed_ -= whole;
    Emit(static_cast<int>(whole) + (std::exchange(burstDue_, false) ? settings.burst : 0));

    if (clock_ < settings.duration) return;
    // A loop makes the burst due again for the next update. The time beyond `duration` was already
    // paid for at `rate` above, and it stays on the clock so that the next run neither loses it
    // nor counts it twice.
    emitting_ = burstDue_ = settings.loop;
    clock_ -= settings.duration;
}

void ParticleSystem::Emit(int count) {
    const Affine toWorld = settings.worldSpace ? PlaneToWorld(Owner()) : Affine();
    // Whatever exceeds the limit is dropped, not owed for later.
    for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
        const Vec2 direction = Rotated({1, 0}, settings.angle + settings.spread * Pick({-0.5f, 0.5f}));
        // The square root spreads births evenly over the area; a plain random factor would crowd
        // them near the origin. They lie in the same fan as the directions.
        Vec2 birthplace = direction * settings.radius * std::sqrt(random_.Value());
        birthplace += settings.box * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};

        Particle& particle = particles_.emplace_back();
        particle.position = toWorld.Apply(birthplace);
        // Transforming two points and subtracting cancels the translation, so the velocity takes
        // on only the object's rotation and scale.
        particle.velocity = toWorld.Apply(birthplace + direction * Pick(settings.speed)) - particle.position;
        particle.life = Pick(settings.life);
        particle.size = Pick(settings.size) * toWorld.MeanScale();
        particle.rotation = Pick(settings.rotation);
        particle.spin = Pick(settings.spin);
        if (!settings.colors.empty())
            particle.color = settings.colors[random_.Range(0, static_cast<int>(settings.colors.size()))];
    }
}

float ParticleSystem::Pick(FloatRange range) { return random_.Range(range.min, range.max); }

void ParticleSystem::Draw(Canvas& canvas, const Affine& view, const Paint& paint) {
    const Affine space = settings.worldSpace ? view : view * PlaneToWorld(Owner());
    const Paint common = WithMaterial(paint);
    const Vec2 pixels = settings.sprite ? settings.sprite->Size() : Vec2(1);
    const Rect area{-pixels.x / 2, -pixels.y / 2, pixels.x, pixels.y};

    for (const Particle& particle : particles_) {
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        // Dividing by the picture's width makes `size` the width in world units: a sprite 64 wide
        // with size 0.5 and endScale 0.3 is 0.325 wide at half its life, a scale of about 0.005.
        const float scale = particle.size * Lerp(1.f, settings.endScale, progress) / pixels.x;
        // Read from right to left: scale, rotate, move to the particle's position, then go to
        // canvas space. The negative y scale turns the picture over, since its rows run downwards
        // while world y points up.
        const Affine transform = space * Affine::Translation(particle.position) * Affine::Rotation(particle.rotation) *
                                 Affine::Scale({scale, -scale});
        Paint own = common;
        own.tint = common.tint * particle.color;
        // With fadeOut 0.3, a particle at progress 0.85 has 0.15 left and shows at half its alpha.
        // A fade of 0 has no effect.
        own.tint.a *= Ramp(progress, settings.fadeIn) * Ramp(1 - progress, settings.fadeOut);
        if (settings.sprite) {
            canvas.DrawSprite(*settings.sprite, area, transform, own);
        } else {
            canvas.FillRect(area, transform, own);
        }
    }
}

}  // namespace platform
