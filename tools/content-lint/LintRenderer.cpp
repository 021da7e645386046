#include "tools/content-lint/LintRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/JsonReadError.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteData.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataReader.h"
#include "tools/content-lint/ContentLint.h"
#include "tools/content-lint/PictureFiles.h"

namespace {
// A rectangle outline of the given thickness, clipped to the surface by SDL_FillRect.
void Outline(SDL_Surface* s, int left, int top, int w, int h, int thick, Uint32 colour) {
  SDL_Rect edges[4] = {{left, top, w, thick},
                       {left, top + h - thick, w, thick},
                       {left, top, thick, h},
                       {left + w - thick, top, thick, h}};
  for (const SDL_Rect& e : edges) SDL_FillRect(s, &e, colour);
}
}  // namespace

LintRenderer::Result LintRenderer::Render(std::string_view documentText, const std::string& outDir) const {
  Result result;
  std::unique_ptr<RemoteData> remote;
  try {
    remote = RemoteDataReader::Parse(documentText);
  } catch (const JsonReadError& e) {
    result.problems.push_back(std::string("the document does not read: ") + e.what());
    return result;
  }
  if (!remote) return result;
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  PictureFiles pictures(_root);
  for (const Data& data : RemoteDataBlocks::GetData(*remote)) {
    for (const Section& section : data.Section) {
      const bool word = !section.Correct.empty();
      auto path = word ? ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, section.QuestionImage)
                       : ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, ContentPicture::PlayPicture(data, section));
      char name[64];
      std::snprintf(name, sizeof name, "case%02d_section%d.png", data.StageId, section.SectionID);
      if (!path) {
        result.problems.push_back(std::string(name) + ": no safe picture name");
        continue;
      }
      SDL_Surface* loaded = IMG_Load(pictures.FileFor(*path).c_str());
      if (!loaded) {
        result.problems.push_back(std::string(name) + ": " + *path + ": " + IMG_GetError());
        continue;
      }
      SDL_Surface* canvas = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
      if (!canvas) {
        result.problems.push_back(std::string(name) + ": " + SDL_GetError());
        continue;
      }
      if (!word) {
        // The game's hit test spans the integer halves on both sides of the centre, inclusive.
        int hw = section.AnswerW / 2, hh = section.AnswerH / 2;
        int left = section.AnswerX - hw, top = section.AnswerY - hh;
        int w = 2 * hw + 1, h = 2 * hh + 1;
        Outline(canvas, left - 2, top - 2, w + 4, h + 4, 7, SDL_MapRGBA(canvas->format, 0, 0, 0, 255));
        Outline(canvas, left, top, w, h, 3, SDL_MapRGBA(canvas->format, 0, 229, 255, 255));
        SDL_Rect centre = {section.AnswerX - 3, section.AnswerY - 3, 7, 7};
        SDL_FillRect(canvas, &centre, SDL_MapRGBA(canvas->format, 0, 229, 255, 255));
      }
      std::string file = (std::filesystem::path(outDir) / name).string();
      if (IMG_SavePNG(canvas, file.c_str()) == 0) {
        result.written.push_back(file);
      } else {
        result.problems.push_back(file + ": " + IMG_GetError());
      }
      SDL_FreeSurface(canvas);
    }
  }
  return result;
}
