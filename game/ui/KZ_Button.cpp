/*
 * Gives each of the five listed pointer kinds an empty callback with the Default animation.
 */
#include "game/ui/KZ_Button.h"

void KZ_Button::Start() {
  for (CallbackType t : {CallbackType::PointerClick, CallbackType::PointerDown, CallbackType::PointerEnter,
                         CallbackType::PointerExit, CallbackType::PointerUp})
    RegisterCallback(t, [] {}, Animation::Default);
}
