#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "tools/content-lint/Heatmap.h"

// Writes one picture per section of a Heatmap: the picture the player answers on, paled, with
// an orange shading where taps pile up, the answer rectangle, every tap as a dot (green right,
// red wrong) and a caption below with the section's figures. Files are named
// caseNN_sectionK_heatmap.png; pictures that cannot be read are skipped and named.
class HeatmapRenderer {
 public:
  struct Result {
    std::vector<std::string> written;
    std::vector<std::string> problems;
  };
  static constexpr SDL_Color RIGHT = {30, 170, 60, 255};
  static constexpr SDL_Color WRONG = {225, 30, 60, 255};
  static constexpr int DOT_RADIUS = 5;

  explicit HeatmapRenderer(std::string assetsRoot) : _root(std::move(assetsRoot)) {}

  Result Render(const Heatmap& heatmap, const std::string& outDir) const;
  static std::string FileName(const Heatmap::SectionHeat& s);

 private:
  std::string _root;
};
