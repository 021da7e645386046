#pragma once
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

// Runs one lifecycle step or scheduled call of a component, logging whatever it throws,
// so one faulty component never stops the frame for the others.
template <class F>
void GuardedStep(const char* step, const Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + step + " of " + (c ? c->TypeName() : std::string("?")) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Unknown exception in ") + step + " of " + (c ? c->TypeName() : std::string("?")));
  }
}
