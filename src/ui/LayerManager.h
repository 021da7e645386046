#pragma once
#include <string>

#include "core/Log.h"
#include "scene/SingletonComponent.h"

// Owner of the screens. Placeholder until the layer framework is built: Initialize
// records "TopLayer" as the shown screen.
class LayerManager : public SingletonComponent<LayerManager> {
 public:
  void Initialize() {
    LayerNanme = "TopLayer";
    Log::Info("### LayerManager.Initialize (layer placeholder)");
  }
  std::string LayerNanme;
  std::string PrevLayerName;
};
