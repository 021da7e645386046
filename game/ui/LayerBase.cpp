/*
 * Shared groundwork for full screens: finding the canvas, resetting per-screen state on entry,
 * fitting images and wiring controls. Create has to run before the fitting methods, which measure
 * the canvas it finds. The pointer and button helpers hand the child path to ControlWiring and log
 * when it reports failure.
 */
#include "game/ui/LayerBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ControlWiring.h"
#include "game/ui/LayerManager.h"
#include "game/ui/ModelManager.h"
#include "game/ui/UIManager.h"

void LayerBase::Create() {
  // A canvas that is already set is kept, which also makes a second call harmless.
  if (_canvas) return;
  // Expected nesting is canvas, container, layer; either level missing leaves _canvas null.
  GameObject* container = gameObject()->parent();
  GameObject* holder = container ? container->parent() : nullptr;
  _canvas = holder ? holder->GetComponent<Canvas>() : nullptr;
  if (!_canvas) Log::Error(gameObject()->name() + ": no canvas two levels up; screen fitting is off");
}

void LayerBase::Initialize() {
  // The object is activated first, so overrides that refresh after this call work on a shown
  // layer.
  gameObject()->SetActive(true);
  if (auto* ui = UIManager::Instance()) ui->SetHeaderItem();
  InitializeGestures();
}

void LayerBase::InitializeGestures() {
  auto* model = ModelManager::Instance();
  if (!model) return;
  model->RemoveGetstureCallback(ModelManager::FlickDirection::Right);
  model->RemoveGetstureCallback(ModelManager::FlickDirection::Left);
}

void LayerBase::FitImageToScreen(RectTransform& rect) {
  if (!_canvas) {
    Log::Error(gameObject()->name() + ".FitImageToScreen: no canvas");
    return;
  }
  rect.SetSize(_canvas->transform().size());
}

void LayerBase::FitImageToScreenWidth(RectTransform& rect) {
  Vector2 size = rect.size();
  // A zero width would be the divisor below.
  if (!_canvas || size.x == 0) {
    Log::Error(gameObject()->name() + ".FitImageToScreenWidth: no canvas or a rectangle of no width");
    return;
  }
  float width = _canvas->transform().size().x;
  // A 200 by 100 rectangle on a canvas 1000 wide becomes 1000 by 500.
  rect.SetSize({width, size.y * width / size.x});
}

void LayerBase::SetPointerClick(const std::string& name, std::function<void()> action) {
  if (!ControlWiring::Pointer(*gameObject(), name, CustomClickEvent::CallbackType::PointerClick, std::move(action)))
    Log::Warning("対象のUIが見つかりません.:" + name);
}

void LayerBase::SetPointerUp(const std::string& name, std::function<void()> action) {
  if (!ControlWiring::Pointer(*gameObject(), name, CustomClickEvent::CallbackType::PointerUp, std::move(action)))
    Log::Error(gameObject()->name() + ".SetPointerUp: no control at " + name);
}

void LayerBase::SetPointerDown(const std::string& name, std::function<void()> action) {
  if (!ControlWiring::Pointer(*gameObject(), name, CustomClickEvent::CallbackType::PointerDown, std::move(action)))
    Log::Error(gameObject()->name() + ".SetPointerDown: no control at " + name);
}

void LayerBase::SetButtonOnClickEvent(const std::string& name, std::function<void()> action) {
  if (!ControlWiring::ButtonClick(*gameObject(), name, std::move(action)))
    Log::Error(gameObject()->name() + ".SetButtonOnClickEvent: no button at " + name);
}

// There is one callback slot, so the latest call replaces the earlier target.
void LayerBase::SetBackButton(const std::string& layer, bool dispLayer) {
  if (auto* ui = UIManager::Instance())
    ui->CallbackBtnBack = [layer, dispLayer] {
      // The manager is looked up at the press, not at wiring; the lambda holds its own copy of the
      // layer name.
      if (auto* layers = LayerManager::Instance()) layers->ChangeLayer(layer, dispLayer);
    };
}
