/*
 * Plays one particle effect from a shared template. Spawn hangs a new object under a parent, Play
 * rewinds the clock, and each Update then moves the living particles, advances the clock and emits
 * the bursts whose delay has come. Draw only reads that state and works out fade, size and swing
 * from each particle's age. Particles point straight into the template's burst list, which stays
 * in place because _effect holds the const template.
 */
#include "game/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {
constexpr float kPi = 3.14159265f;
}

// A seed of 0 is replaced because xorshift maps 0 to 0: the state would never change and Random
// would return min every time.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleTemplate> effect, uint32_t seed)
    : _effect(std::move(effect)), _random(seed ? seed : 0x9E3779B9u) {
  raycastTarget = false;
  if (_effect) _emitted.assign(_effect->bursts.size(), false);
}

ParticleSystem* ParticleSystem::Spawn(std::shared_ptr<const ParticleTemplate> effect, GameObject& parent,
                                      Vector3 position, uint32_t seed) {
  std::string name = (effect ? effect->name : std::string("particle")) + "(Clone)";
  GameObject* go = parent.CreateChild(name);
  go->transform().sizeDelta = {0, 0};
  go->transform().SetPosition(position);
  return go->AddComponent<ParticleSystem>(std::move(effect), seed);
}

float ParticleSystem::Random(float min, float max) {
  // xorshift32: the same seed gives the same burst on every machine.
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The top 24 bits over 2^24 give a fraction from 0 up to just under 1, and a float holds 24 bits
  // exactly.
  return min + (max - min) * static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
}

// Restarts the clock and re-arms every burst. Particles still in flight are kept; Stop is what
// clears them.
void ParticleSystem::Play() {
  if (!_effect) return;
  _playing = true;
  _time = 0;
  _emitted.assign(_effect->bursts.size(), false);
}

void ParticleSystem::Stop() {
  _playing = false;
  _particles.clear();
}

void ParticleSystem::DestroyAfter(float seconds) {
  Invoke("DestroyAfter", seconds, [this] {
    // The scene is looked up when the delay ends, not when it is set.
    if (Scene* s = scene()) s->Destroy(gameObject());
  });
}

Color ParticleSystem::GetMaterialColor(const std::string& property) const {
  auto it = _materialColors.find(property);
  return it == _materialColors.end() ? Color{} : it->second;
}

// The order of the Random calls is part of the result: adding or moving one changes what a given
// seed produces.
void ParticleSystem::Emit(const ParticleTemplate::Burst& burst) {
  for (int i = 0; i < burst.count; ++i) {
    Particle p;
    p.burst = &burst;
    float around = Random(0, 2 * kPi), radius = Random(0, burst.spawnRadius);
    p.position = {std::cos(around) * radius, std::sin(around) * radius};
    float angle = Random(burst.angle.min, burst.angle.max) * kPi / 180;
    float speed = Random(burst.speed.min, burst.speed.max);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = Random(burst.lifetime.min, burst.lifetime.max);
    p.size = Random(burst.size.min, burst.size.max);
    p.phase = Random(0, 2 * kPi);
    // The 0.999 keeps the index inside the list: with 3 colours the product stays below 3, so the
    // index is 0, 1 or 2. The list must not be empty.
    p.color = burst.colors[static_cast<size_t>(Random(0, 0.999f) * burst.colors.size())];
    _particles.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  for (Particle& p : _particles) {
    const ParticleTemplate::Burst& b = *p.burst;
    // With drag 2 and a step of 0.1 s, 0.8 of the speed is kept. The floor at 0 stops a long frame
    // from reversing the motion.
    float keep = std::max(0.0f, 1 - b.drag * dt);
    p.velocity = p.velocity * keep;
    p.velocity.y -= b.gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::Update() {
  if (!_playing || !_effect) return;
  float dt = Time::deltaTime;
  // Runs before the bursts, so a new particle is first drawn at its birth position with age 0.
  Step(dt);
  _time += dt;
  if (_effect->looping && _time >= _effect->duration) {
    // Subtracting keeps the overshoot: at 2.03 s of a 2 s cycle the next one starts at 0.03, so
    // loops do not drift.
    _time -= _effect->duration;
    _emitted.assign(_effect->bursts.size(), false);
  }
  // Each burst fires once per cycle. One whose delay is equal to or above the duration does not
  // fire.
  for (size_t i = 0; i < _effect->bursts.size(); ++i)
    if (!_emitted[i] && _time >= _effect->bursts[i].delay && _time < _effect->duration) {
      _emitted[i] = true;
      Emit(_effect->bursts[i]);
    }
  if (!_effect->looping && _time >= _effect->duration && _particles.empty()) _playing = false;
}

void ParticleSystem::Draw(UiPainter& painter, const UiNode& node) const {
  const RectTransform& rt = transform();
  Vector2 origin{node.rect.x + node.rect.width * rt.pivot.x, node.rect.y + node.rect.height * rt.pivot.y};
  Color tint = GetMaterialColor("_Color");
  for (const Particle& p : _particles) {
    const ParticleTemplate::Burst& b = *p.burst;
    float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    // With fadeStart 0.75 and t 0.875, alpha is 1 - 0.125 / 0.25 = 0.5. The test for fadeStart >=
    // 1 also avoids dividing by zero.
    float alpha = t <= b.fadeStart || b.fadeStart >= 1 ? 1 : 1 - (t - b.fadeStart) / (1 - b.fadeStart);
    float size = p.size * (1 + (b.endSize - 1) * t);
    float width = size;
    // A paper scrap turning about its long axis shows its full width, then its edge.
    if (b.flutter > 0) width *= std::max(0.15f, std::fabs(std::cos(p.phase + p.age * b.flutter * 2 * kPi)));
    // The swing is added only while drawing and does not feed back into the position. The random
    // phase keeps particles from swinging in step.
    float swing = b.sway * std::sin(p.phase + p.age * b.swayFrequency * 2 * kPi);
    Vector2 c{origin.x + (p.position.x + swing) * node.scale.x, origin.y + p.position.y * node.scale.y};
    float w = width * std::fabs(node.scale.x), h = size * std::fabs(node.scale.y);
    Color col{p.color.r * tint.r * color.r, p.color.g * tint.g * color.g, p.color.b * tint.b * color.b,
              p.color.a * tint.a * color.a * alpha * node.groupAlpha};
    painter.DrawPicture(b.sprite ? b.sprite->picture.get() : nullptr, {c.x - w / 2, c.y - h / 2, w, h}, col, 0);
  }
}
