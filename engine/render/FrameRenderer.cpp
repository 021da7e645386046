/*
 * Ties the fonts, the current text measure and the UI renderer to one target, which must outlive
 * this object.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/TextMetrics.h"

FrameRenderer::FrameRenderer(RenderTarget& target)
    : _target(target), _fonts(std::make_unique<FontLibrary>(FontLibrary::Lookup::Background)) {
  TextMetrics::SetCurrent(_fonts.get());
  _renderer = std::make_unique<UiRenderer>(_target, *_fonts);
}

FrameRenderer::~FrameRenderer() {
  // Runs while the fonts still exist, and leaves the current measure alone if another one has been
  // set since.
  if (&TextMetrics::Current() == _fonts.get()) TextMetrics::SetCurrent(nullptr);
}

bool FrameRenderer::Render(GameObject& sceneRoot, bool force) { return _renderer->Render(sceneRoot, force); }

bool FrameRenderer::Screenshot(GameObject& sceneRoot, const std::string& pngPath) {
  // Not forced, so an unchanged scene is not redrawn and the pixels already there are saved.
  Render(sceneRoot, false);
  return _target.SavePng(pngPath);
}

void FrameRenderer::Invalidate() { _renderer->Invalidate(); }
