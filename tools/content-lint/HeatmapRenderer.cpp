/*
 * Draws one PNG per section: the picture faded, a density shading, the answer rectangle and a dot
 * for each tap, with a caption strip underneath. Render works through the sections in turn, and a
 * failure in one is noted in the result while the rest go on. Drawing runs from the background up,
 * since each layer covers the one before. The pixel helpers write straight into surface memory and
 * rely on the four-byte RGBA layout that Render sets up. Word sections get the faded picture and
 * the caption without marks.
 */
#include "tools/content-lint/HeatmapRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/render/FontLibrary.h"
#include "engine/resources/PictureDecoder.h"
#include "tools/content-lint/PictureFiles.h"
#include "tools/content-lint/SurfaceDraw.h"

namespace {
constexpr double SHADE_SIGMA = 12;      // picture pixels
constexpr double SHADE_MAX_ALPHA = 0.6;
constexpr double PALE = 0.35;           // how far the picture fades toward white
constexpr SDL_Color SHADE = {255, 140, 0, 255};
constexpr SDL_Color INK = {30, 30, 30, 255};
constexpr SDL_Color PAPER = {250, 249, 244, 255};

// Assumes four bytes per pixel and checks no bounds, so callers must keep x and y inside the
// surface. Rows are stepped by pitch, which may be larger than the width times four.
Uint8* At(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }

// Moves the colour toward c by the share a, from 0 to 1, and leaves the alpha byte alone: 100
// blended toward 200 at 0.25 gives 125.
void Blend(Uint8* p, SDL_Color c, double a) {
  p[0] = Uint8(std::lround(p[0] + (c.r - p[0]) * a));
  p[1] = Uint8(std::lround(p[1] + (c.g - p[1]) * a));
  p[2] = Uint8(std::lround(p[2] + (c.b - p[2]) * a));
}

// A filled disc, kept above row `height` (the caption below stays clean).
void Disc(SDL_Surface* s, int height, double cx, double cy, int radius, SDL_Color c) {
  // The loops are clamped to the surface because taps may lie slightly outside the picture. SDL's
  // clip rectangle has no effect on direct pixel writes, hence the separate height limit.
  int x0 = int(std::floor(cx)) - radius, y0 = int(std::floor(cy)) - radius;
  for (int y = std::max(0, y0); y <= std::min(height - 1, y0 + 2 * radius + 1); ++y)
    for (int x = std::max(0, x0); x <= std::min(s->w - 1, x0 + 2 * radius + 1); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius + 0.5) {
        Uint8* p = At(s, x, y);
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
      }
}

// Every tap spread as a Gaussian; the shading's strength follows the density, the densest
// spot at full strength.
void Shade(SDL_Surface* s, int width, int height, const std::vector<AnswerEvent>& taps) {
  if (taps.empty()) return;
  std::vector<double> density(size_t(width) * height, 0.0);
  // With a sigma of 12 this is 36 pixels. At three sigmas a tap adds only about 0.011 of its
  // centre value, so the rest is cut off to save work.
  const int reach = int(std::ceil(3 * SHADE_SIGMA));
  for (const AnswerEvent& t : taps) {
    int cx = int(std::lround(t.x)), cy = int(std::lround(t.y));
    for (int y = std::max(0, cy - reach); y <= std::min(height - 1, cy + reach); ++y)
      for (int x = std::max(0, cx - reach); x <= std::min(width - 1, cx + reach); ++x) {
        double d2 = (x - t.x) * (x - t.x) + (y - t.y) * (y - t.y);
        density[size_t(y) * width + x] += std::exp(-d2 / (2 * SHADE_SIGMA * SHADE_SIGMA));
      }
  }
  // Dividing by the peak makes the shading relative to its own section: a single tap reaches the
  // same full strength as the densest point of a crowded one. Strengths therefore cannot be
  // compared between two images.
  double peak = *std::max_element(density.begin(), density.end());
  if (peak <= 0) return;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double d = density[size_t(y) * width + x] / peak;
      // Half the peak density blends 0.5 * 0.6 = 30% of the shade colour; anything at or below 2%
      // leaves the picture untouched.
      if (d > 0.02) Blend(At(s, x, y), SHADE, SHADE_MAX_ALPHA * d);
    }
}

std::string Title(const Heatmap::SectionHeat& s) {
  return "case " + std::to_string(s.caseId) + " section " + std::to_string(s.sectionId) + "  " + s.path;
}

// The caption's lines: the title, the figures split in two, the legend.
std::vector<std::string> CaptionLines(const Heatmap::SectionHeat& s) {
  std::string figures = Heatmap::Figures(s);
  // Relies on the wording of Heatmap::Figures. If the marker is not found, substr takes the whole
  // text and the figures stay on one line. The 2 skips the comma and the space.
  size_t cut = figures.find(", wrong near");
  std::vector<std::string> lines = {Title(s), figures.substr(0, cut)};
  if (cut != std::string::npos) lines.push_back(figures.substr(cut + 2));
  lines.push_back(s.word ? "a word section: its answers are counted, not drawn"
                         : "green: right   red: wrong   orange: where taps pile up");
  return lines;
}
}  // namespace

// Case 3, section 2 gives "case03_section2_heatmap.png".
std::string HeatmapRenderer::FileName(const Heatmap::SectionHeat& s) {
  char name[64];
  std::snprintf(name, sizeof name, "case%02d_section%d_heatmap.png", s.caseId, s.sectionId);
  return name;
}

HeatmapRenderer::Result HeatmapRenderer::Render(const Heatmap& heatmap, const std::string& outDir) const {
  Result result;
  // With an error code the call does not throw; a folder that could not be made shows up later as
  // a failed save for each picture.
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  PictureFiles pictures(_root);
  FontLibrary fonts;
  for (const Heatmap::SectionHeat& s : heatmap.sections()) {
    const std::string name = FileName(s);
    if (s.picture.empty()) {
      result.problems.push_back(name + ": no safe picture name");
      continue;
    }
    std::string problem;
    SDL_Surface* loaded = PictureDecoder::DecodeFile(pictures.FileFor(s.picture), s.picture, &problem);
    // At and Blend need this exact format. The conversion returns a new surface, so the decoded
    // one can be freed at once.
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    else if (problem.empty()) problem = SDL_GetError();
    if (!picture) {
      result.problems.push_back(name + ": " + s.picture + ": " + problem);
      continue;
    }
    const int w = picture->w, h = picture->h;
    // A picture 640 wide gets size 16; one of 320 would get 8 and is raised to 11, and one of 1200
    // would get 30 and is held to 22.
    const int fontSize = std::clamp(w / 40, 11, 22);
    TTF_Font* font = fonts.At(fontSize);
    const std::vector<std::string> lines = CaptionLines(s);
    // Without a font the spacing is estimated from the size, so the strip keeps a sensible height.
    // Four lines at a spacing of 20 with size 16 need 80 + 16 = 96 pixels.
    const int lineSkip = font ? TTF_FontLineSkip(font) : fontSize + 4;
    const int captionH = int(lines.size()) * lineSkip + 2 * (fontSize / 2);

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h + captionH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
      SDL_FreeSurface(picture);
      result.problems.push_back(name + ": " + SDL_GetError());
      continue;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, PAPER.r, PAPER.g, PAPER.b, 255));
    // Copies the picture's pixels as they are, alpha included; with blending on, see-through parts
    // would mix with the paper colour.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, out, nullptr);
    SDL_FreeSurface(picture);

    // The fade has to come before the marks, or it would wash them out too. Black turns into a
    // grey of 89.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Blend(At(out, x, y), {255, 255, 255, 255}, PALE);
    if (!s.word) {
      Shade(out, w, h, s.answers);
      // An answer rectangle may reach past the picture, so SDL drawing is held to the picture's
      // area to keep it out of the caption.
      SDL_Rect band = {0, 0, w, h};
      SDL_SetClipRect(out, &band);
      SurfaceDraw::AnswerRectangle(out, s.answerX, s.answerY, s.right - s.left, s.bottom - s.top);
      // Wrong first, so a right tap on top of wrong ones stays visible.
      for (bool right : {false, true})
        for (const AnswerEvent& t : s.answers)
          if (t.right == right) {
            // The slightly larger dark disc underneath leaves a thin rim around the coloured dot,
            // which sets it off from the shading and its neighbours.
            Disc(out, h, t.x, t.y, DOT_RADIUS + 1, INK);
            Disc(out, h, t.x, t.y, DOT_RADIUS, right ? RIGHT : WRONG);
          }
      // The clip must be lifted here, or the rule and the caption text below the picture would not
      // appear.
      SDL_SetClipRect(out, nullptr);
    }
    SDL_Rect rule = {0, h, w, 2};
    SDL_FillRect(out, &rule, SDL_MapRGBA(out->format, INK.r, INK.g, INK.b, 255));
    if (font) {
      int y = h + fontSize / 2;
      for (const std::string& line : lines) {
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.c_str(), INK)) {
          SDL_Rect at = {fontSize / 2, y, text->w, text->h};
          SDL_BlitSurface(text, nullptr, out, &at);
          SDL_FreeSurface(text);
        }
        // Advances even when a line could not be rendered, so the remaining lines keep their
        // places.
        y += lineSkip;
      }
    } else {
      result.problems.push_back(name + ": no font, the caption is left blank");
    }
    std::string file = (std::filesystem::path(outDir) / name).string();
    // Zero means saved. Only files really written are listed, and the surface is freed after
    // either outcome.
    if (IMG_SavePNG(out, file.c_str()) == 0)
      result.written.push_back(file);
    else
      result.problems.push_back(file + ": " + IMG_GetError());
    SDL_FreeSurface(out);
  }
  return result;
}
