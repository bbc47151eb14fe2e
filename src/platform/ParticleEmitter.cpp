/*
 * Runs a list of particles held in world space, so those already flying do not follow the emitter
 * when it moves. update() spawns them at the set rate while playing, then moves, ages and removes
 * them; emit() adds a burst whether playing or not. Once stopped and empty the emitter lets its
 * updates sleep, which is why play() and spawn() both wake them.
 */
#include "platform/ParticleEmitter.h"

#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The seed depends on the serial alone, so an emitter with the same serial repeats the same random
// sequence.
ParticleEmitter::ParticleEmitter() : random_(static_cast<std::uint32_t>(serial() * 2654435761u + 1u)) {}

void ParticleEmitter::start() {
    if (playOnAwake_) play();
}

void ParticleEmitter::play() {
    playing_ = true;
    played_ = 0.0f;
    wakeUpdate();
}

void ParticleEmitter::stop(bool clear) {
    playing_ = false;
    // Drops the fraction of a particle still owed, so the next play() starts counting from
    // nothing.
    accumulator_ = 0.0f;
    if (clear) particles_.clear();
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i) spawn();
}

void ParticleEmitter::spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles_) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float a = unit(random_) * 6.2831853f;
    // The square root spreads particles evenly over the disc instead of crowding the centre: a
    // draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    const float r = std::sqrt(unit(random_)) * shapeRadius_;
    // Direction 90 with spread 30 gives angles from 60 to 120 degrees, turned into radians here.
    const float dir = (direction_ + (unit(random_) * 2.0f - 1.0f) * spread_) * 3.14159265f / 180.0f;
    Particle p;
    p.position = transform().position().xy() + Vec2{std::cos(a) * r, std::sin(a) * r};
    p.velocity = Vec2{std::cos(dir), std::sin(dir)} * speed_;
    // Lifetimes vary by a fifth either way: 2 seconds becomes 1.6 to 2.4.
    p.life = lifetime_ * (0.8f + 0.4f * unit(random_));
    p.color = startColor_;
    particles_.push_back(p);
    wakeUpdate();
}

void ParticleEmitter::update() {
    const float dt = Time::deltaTime();
    if (playing_ && rate_ > 0.0f) {
        accumulator_ += rate_ * dt;
        // The remainder carries over to later frames: rate 10 over 0.25 s adds 2.5, which spawns
        // two and keeps 0.5.
        while (accumulator_ >= 1.0f) {
            accumulator_ -= 1.0f;
            spawn();
        }
    }
    if (playing_ && duration_ > 0.0f) {
        played_ += dt;
        // Stops without clearing, so living particles finish their flight.
        if (played_ >= duration_) stop();
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity_ * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Stopped and empty: nothing to move until the next play() or emit().
    if (!playing_ && particles_.empty()) idleUpdateUntilWoken();
}

Bounds2D ParticleEmitter::bounds() const {
    const Vec2 o = transform().position().xy();
    // Starts from the emitter's own position, so the box is valid with no particles.
    Bounds2D b{o, o};
    for (const Particle& p : particles_) {
        b.min = {std::min(b.min.x, p.position.x), std::min(b.min.y, p.position.y)};
        b.max = {std::max(b.max.x, p.position.x), std::max(b.max.y, p.position.y)};
    }
    b.min = b.min - Vec2{size_, size_};
    b.max = b.max + Vec2{size_, size_};
    return b;
}

void ParticleEmitter::draw(const WorldDrawContext& ctx) {
    const float px = size_ * ctx.pixelsPerUnit;
    for (const Particle& p : particles_) {
        Color c = p.color;
        if (fadeOut_) c.a *= 1.0f - std::clamp(p.age / p.life, 0.0f, 1.0f);
        const Vec2 s = ctx.camera.worldToScreen(Vec3{p.position});
        if (sprite_) {
            QuadDraw q;
            q.dst = {s.x - px / 2.0f, s.y - px / 2.0f, px, px};
            q.center = {px / 2.0f, px / 2.0f};
            q.tint = c;
            ctx.renderer.drawSprite(*sprite_, q);
        } else {
            ctx.renderer.fillRect({s.x - px / 2.0f, s.y - px / 2.0f, px, px}, c);
        }
    }
}

} // namespace eng
