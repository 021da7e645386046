#include "game/ui/ButtonSound.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/SoundManager.h"

// The standard button belongs to the engine's UI module; a build without that module has
// no button to hook onto, and PlaySound can still be called directly.
#if __has_include("ui/Button.h")
#include "engine/ui/Button.h"
#define ZK_HAS_BUTTON 1
#endif

void ButtonSound::Awake() {
#ifdef ZK_HAS_BUTTON
  auto* button = gameObject()->GetComponent<Button>();
  if (!button) {
    Log::Warning("ButtonSound on " + gameObject()->Path() + " has no button on its object; it plays nothing");
    return;
  }
  Ref<ButtonSound> self(this);
  button->onClick.AddListener([self] {
    if (ButtonSound* s = self.get()) s->PlaySound();
  });
#endif
}

void ButtonSound::PlaySound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play(soundId);
}
