#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

// The UI fixture with a 750x1334 offscreen window and a root canvas to put elements on.
struct DecorationFixture : UiFixture {
  void SetUp() override {
    UiFixture::SetUp();
    Start(750, 1334);
    canvas = scene->CreateObject("Canvas");
    canvas->transform().sizeDelta = {750, 1334};
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }
  // Pixels of the frame drawn now that are clearly not the black of an empty canvas.
  int LitPixels() {
    ui->Render(true);
    SDL_Surface* s = ui->target().ReadPixels();
    int lit = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
        if (((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF) > 120) ++lit;
      }
    SDL_FreeSurface(s);
    return lit;
  }

  GameObject* canvas = nullptr;
};
