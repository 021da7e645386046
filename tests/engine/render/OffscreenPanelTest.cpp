#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

// A panel parked off screen (a dialog at local y -2000) is not drawn, so its picture is not
// decoded until it slides into view; a picture on screen is decoded once however often drawn.
namespace {

struct OffscreenPanelTest : UiFixture {
  Image* Place(GameObject* canvas, const char* name, float y) {
    GameObject* go = canvas->CreateChild(name);
    go->transform().anchoredPosition = {0, y};
    go->transform().sizeDelta = {200, 150};
    auto* image = go->AddComponent<Image>();
    image->SetSprite(Sprite::Of(
        std::make_shared<Picture>(std::string(ZK_SOURCE_DIR) + "/assets/scene/test/pattern.png", 200, 150, name), name));
    return image;
  }
};

TEST_F(OffscreenPanelTest, ParkedPanelsAreNotDecodedUntilTheyComeIntoView) {
  Start(450, 800);
  GameObject* canvas = scene->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  Image* shown = Place(canvas, "shown", 0);
  Image* parked = Place(canvas, "parked", -2000);
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    ui->Render(true);
  }
  EXPECT_EQ(shown->sprite()->picture->decodes(), 1);
  EXPECT_EQ(parked->sprite()->picture->decodes(), 0);
  parked->transform().anchoredPosition = {0, -300};
  Frames(1);
  ui->Render();
  EXPECT_EQ(parked->sprite()->picture->decodes(), 1);
}

}  // namespace
