#pragma once
#include "core/Log.h"
#include "scene/SingletonComponent.h"

// Pointer gestures. Placeholder until the input layer is merged.
class ModelManager : public SingletonComponent<ModelManager> {
 public:
  void Initialize() { Log::Info("### ModelManager.Initialize (input placeholder)"); }
  void UpdateTask() {}
};
