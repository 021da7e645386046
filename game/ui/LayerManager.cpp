/*
 * Keeps one layer visible at a time and tracks the current and previous names. Initialize fills
 * the dictionary that the later lookups use. SetLayer and BackLayer both end in Enter, which hides
 * everything and lets the chosen layer show itself; ChangeLayer gets there through the fade layer,
 * which calls SetLayer back.
 */
#include "game/ui/LayerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sceneio/FieldReader.h"
#include "game/ui/FadeLayer.h"
#include "game/ui/LayerBase.h"
#include "game/ui/PanelCollection.h"

void LayerManager::LoadLayoutFields(FieldReader& fields) {
  fields.Objects("_layers", _layers);
  fields.ComponentRef("_fade", _fade);
}

LayerBase* LayerManager::LayerComponent(GameObject* go) {
  return go ? PanelCollection::Find<LayerBase>(go, go->name()) : nullptr;
}

bool LayerManager::CheckLayers() const {
  return PanelCollection::Check<LayerBase>(_layers, "LayerManager", "layer");
}

void LayerManager::Initialize() {
  if (_fade)
    _fade->Create();
  else
    Log::Error("LayerManager: no fade layer in the scene; ChangeLayer cannot switch");
  // Collect must come before SetLayer, which accepts only names already in the dictionary.
  PanelCollection::Collect<LayerBase>(_layers, "LayerManager", "layer", _layersDictionary);
  SetLayer("TopLayer");
}

void LayerManager::HideAll() {
  for (auto& [name, go] : _layersDictionary) go->SetActive(false);
}

// Callers check the name first, because at() throws on an unknown one. Hiding comes before
// Initialize, since that call activates the layer again.
void LayerManager::Enter(const std::string& name) {
  Log::Info("### LayerManager: showing " + name);
  HideAll();
  if (LayerBase* layer = LayerComponent(_layersDictionary.at(name))) layer->Initialize();
}

void LayerManager::SetLayer(const std::string& name) {
  if (!_layersDictionary.count(name)) {
    // Hiding everything first would leave no screen at all; the shown one stays.
    Log::Error("LayerManager.SetLayer: there is no layer \"" + name + "\"; the screen stays on \"" + LayerNanme + "\"");
    return;
  }
  // Both names are updated before Enter, so the layer's Initialize already sees the new ones.
  // Going from A to B leaves B current and A previous.
  PrevLayerName = LayerNanme;
  LayerNanme = name;
  Enter(name);
}

void LayerManager::ChangeLayer(const std::string& name, bool dispLayer) {
  if (!_fade) {
    Log::Error("LayerManager.ChangeLayer: no fade layer; switching to \"" + name + "\" at once");
    SetLayer(name);
    return;
  }
  _fade->CrossFade(name, dispLayer);
}

void LayerManager::PreInitialize(const std::string& name) {
  if (LayerBase* layer = GetLayer(name)) layer->PreInitialize();
}

void LayerManager::BackLayer() {
  if (!_layersDictionary.count(PrevLayerName)) {
    Log::Error("LayerManager.BackLayer: the previous layer \"" + PrevLayerName + "\" is not a layer; the screen stays");
    return;
  }
  // Going through SetLayer would overwrite PrevLayerName with the layer being left. After A to B,
  // this leaves both names at A.
  LayerNanme = PrevLayerName;
  Enter(LayerNanme);
}

void LayerManager::SetCover(float param, float time) {
  if (_fade)
    _fade->SetCover(param, time);
  else
    Log::Error("LayerManager.SetCover: no fade layer");
}

LayerBase* LayerManager::GetLayer(const std::string& layerName) const {
  auto it = _layersDictionary.find(layerName);
  if (it == _layersDictionary.end()) {
    Log::Error("LayerManager.GetLayer: there is no layer \"" + layerName + "\"");
    return nullptr;
  }
  return LayerComponent(it->second);
}
