// A small particle system: emits at a rate and in bursts from a circle, particles fly,
// fall with gravity and fade over their lifetime; drawn as soft squares or a sprite.
#pragma once

#include "platform/Renderer2D.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <random>
#include <vector>

namespace eng {

class ParticleEmitter : public Renderer2D {
public:
    ParticleEmitter();

    void play();
    // Stops emitting; with clear, the living particles go too.
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    void emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    float emissionRate() const { return rate_; }
    void setEmissionRate(float perSecond) { rate_ = perSecond < 0.0f ? 0.0f : perSecond; }
    void setStartLifetime(float s) { lifetime_ = s; }
    void setStartSpeed(float s) { speed_ = s; }
    void setStartSize(float s) { size_ = s; }
    void setGravity(Vec2 g) { gravity_ = g; }
    // Direction of travel (degrees, 90 = up) and spread around it.
    void setDirection(float degrees, float spreadDegrees) {
        direction_ = degrees;
        spread_ = spreadDegrees;
    }
    void setShapeRadius(float r) { shapeRadius_ = r; }
    void setMaxParticles(int n) { maxParticles_ = n; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    // How long a play() emits: 0 (the default) emits until stop(), any other length stops
    // emitting by itself that many seconds after each play().
    void setDuration(float seconds) { duration_ = seconds < 0.0f ? 0.0f : seconds; }
    float duration() const { return duration_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    const Sprite* sprite() const { return sprite_; }
    void setFadeOut(bool f) { fadeOut_ = f; }

    Bounds2D bounds() const override;
    void draw(const WorldDrawContext& context) override;
    bool shouldDraw() const override { return !particles_.empty() && Renderer2D::shouldDraw(); }

protected:
    void start() override;
    void update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float life = 1.0f;
        Color color;
    };
    void spawn();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool playing_ = false;
    bool playOnAwake_ = true;
    float accumulator_ = 0.0f;
    float duration_ = 0.0f;
    float played_ = 0.0f;
    Color startColor_;
    float rate_ = 10.0f;
    float lifetime_ = 2.0f;
    float speed_ = 2.0f;
    float size_ = 0.15f;
    Vec2 gravity_;
    float direction_ = 90.0f;
    float spread_ = 30.0f;
    float shapeRadius_ = 0.2f;
    int maxParticles_ = 1000;
    bool fadeOut_ = true;
    const Sprite* sprite_ = nullptr;
};

} // namespace eng
