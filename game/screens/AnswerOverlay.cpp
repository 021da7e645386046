#include "game/screens/AnswerOverlay.h"

#include "engine/scene/RectTransform.h"
#include "game/content/Section.h"

void AnswerOverlay::Place(RectTransform& overlay, const Section& section, float m) {
  // Each value is truncated toward zero, as the placement has always done.
  int w = static_cast<int>(m * section.AnswerW);
  int h = static_cast<int>(m * section.AnswerH);
  overlay.SetSize({static_cast<float>(w), static_cast<float>(h)});
  overlay.anchoredPosition = {static_cast<float>(static_cast<int>(m * section.AnswerX)),
                              static_cast<float>(static_cast<int>(m * (ASSUMED_PICTURE_HEIGHT - section.AnswerY)))};
}
