#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SingletonComponent.h"
#include "engine/sceneio/LayoutFields.h"

class FadeLayer;
class GameObject;
class LayerBase;

// Owner of the screens: every layer object of the scene (each named after its layer
// class), found by name and switched at once (SetLayer) or through the fade layer
// (ChangeLayer, which also decides whether the header shows on the new screen). The
// start-up calls Initialize once; screens, dialogs and the header call the switches.
class LayerManager : public SingletonComponent<LayerManager>, public LayoutFields {
 public:
  // Creates the fade layer and every layer in scene order, hides them, shows "TopLayer".
  void Initialize();
  // Every layer object carries the layer class of its name, and each name is there once;
  // otherwise false, with an error line per fault (start-up stops on it).
  bool CheckLayers() const;
  // Hides every layer and enters `name`. A name that is not a layer is logged and the
  // shown screen stays as it is (names included).
  void SetLayer(const std::string& name);
  // Switches through the fade layer's cross-fade; `dispLayer`: header on the new screen.
  void ChangeLayer(const std::string& name, bool dispLayer);
  void PreInitialize(const std::string& name);
  // Returns to PrevLayerName, which stays as it is: a second call shows it again.
  void BackLayer();
  void SetCover(float param, float time);
  // The layer component of that name; null (with an error line) when there is none.
  LayerBase* GetLayer(const std::string& layerName) const;

  std::string LayerNanme;     // the layer shown now; empty until the first switch
  std::string PrevLayerName;  // the one shown before it

  void LoadLayoutFields(FieldReader& fields) override;
  // The layer objects by name, for the automation state and tests.
  const std::map<std::string, GameObject*>& layers() const { return _layersDictionary; }

 private:
  static LayerBase* LayerComponent(GameObject* go);
  void HideAll();
  void Enter(const std::string& name);

  std::vector<GameObject*> _layers;
  FadeLayer* _fade = nullptr;
  std::map<std::string, GameObject*> _layersDictionary;
};
