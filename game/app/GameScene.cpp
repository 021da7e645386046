#include "game/app/GameScene.h"

#include "engine/app/App.h"
#include "engine/platform/PlayerPrefsSaver.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAssets.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/SceneLoader.h"
#include "game/ads/AdManager.h"
#include "game/ads/KZADCodeManager.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleManagers.h"
#include "game/app/HouseAdTypes.h"
#include "game/app/ScreenTypes.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/NativeManager.h"
#include "game/core/ResourcessManager.h"
#include "game/core/SaveManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/LocalPushManager.h"
#include "game/services/ShareManager.h"
#include "game/ui/KeyboardShortcuts.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ModelManager.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UIManager.h"

namespace {
// Managers the scene files do not place get an object of their own.
template <class T>
void AddManager(Scene& scene, const char* name) {
  if (scene.FindObjectOfType<T>(true)) return;
  scene.CreateObject(name)->AddComponent<T>();
}

}  // namespace

bool BuildGameScene(App& app) {
  Scene& scene = app.scene();
  RemoteDataManager::urlOverride = app.config().contentUrl;
  AdManager::urlOverride = app.config().adUrl;
  // The screens, dialogs and their layout come from the scene files; a broken file stops
  // start-up (the loader has logged which file and node).
  RegisterScreenTypes();
  RegisterHouseAdTypes();
  if (TextAssets::FileFor("scene/main", ".json") && !SceneLoader::Load(scene, "scene/main")) return false;
  // Screens and dialogs are found by their names: a misnamed or repeated one stops start-up.
  if (auto* layers = scene.FindObjectOfType<LayerManager>(true); layers && !layers->CheckLayers()) return false;
  if (auto* dialogs = scene.FindObjectOfType<UIManager>(true); dialogs && !dialogs->CheckDialogs()) return false;
  scene.BeginLoad();
  // Creation order is the order of the at-creation steps: the save store before the
  // sound manager, which reads its entry while being created.
  AddManager<SaveManager>(scene, "SaveManager");
  AddManager<RemoteDataManager>(scene, "RemoteDataManager");
  AddManager<SoundManager>(scene, "SoundManager");
  AddManager<ModelManager>(scene, "ModelManager");
  AddManager<UIManager>(scene, "UIManager");
  AddManager<LayerManager>(scene, "LayerManager");
  AddManager<ParticleManager>(scene, "ParticleManager");
  AddManager<KZADCodeManager>(scene, "KZADCodeManager");
  AddManager<MaxAdManager>(scene, "MaxAdManager");
  AddManager<RectangleManager>(scene, "RectangleManager");
  AddManager<RectangleManager2nd>(scene, "RectangleManager2nd");
  AddManager<RectangleManager3rd>(scene, "RectangleManager3rd");
  AddManager<RectangleManager4th>(scene, "RectangleManager4th");
  AddManager<RectangleManager5th>(scene, "RectangleManager5th");
  AddManager<AdgRectangleManager>(scene, "AdgRectangleManager");
  AddManager<TrapRectangleManager>(scene, "TrapRectangleManager");
  AddManager<TrapRectangleManager2nd>(scene, "TrapRectangleManager2nd");
  AddManager<TrapRectangleManager3rd>(scene, "TrapRectangleManager3rd");
  AddManager<TrapRectangleManager4th>(scene, "TrapRectangleManager4th");
  AddManager<TrapRectangleManager5th>(scene, "TrapRectangleManager5th");
  AddManager<PlayerPrefsSaver>(scene, "PlayerPrefsSaver");
  AddManager<NativeManager>(scene, "NativeManager");
  AddManager<ResourcessManager>(scene, "ResourcessManager");
  AddManager<ShareManager>(scene, "ShareManager");
  AddManager<LocalPushManager>(scene, "LocalPushManager");
  AddManager<AttributionManager>(scene, "AttributionManager");
  AddManager<KeyboardShortcuts>(scene, "KeyboardShortcuts");
  // The scene file places the central manager with its values; a scene without one gets the
  // same values here.
  if (!scene.FindObjectOfType<GameManager>(true)) {
    auto* game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->isDebugMode = false;
    game->isVivration = true;
    game->useTutorial = true;
    if (auto text = Resources::LoadText("QandAData")) game->QandAData = *text;
  }
  scene.EndLoad();
  return true;
}
