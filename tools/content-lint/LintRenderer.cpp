/*
 * Turns a content document into marked PNGs, one per section, for judging answer areas by eye. The
 * document is parsed once; each section then goes from picture name to resource path, to file, to
 * decoded surface, to a canvas that is marked and saved. A section that fails on the way adds a
 * line to the problems and the loop moves on, while a document that does not parse ends the run
 * with nothing written.
 */
#include "tools/content-lint/LintRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/JsonReadError.h"
#include "engine/resources/PictureDecoder.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteData.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataReader.h"
#include "tools/content-lint/ContentLint.h"
#include "tools/content-lint/PictureFiles.h"
#include "tools/content-lint/SurfaceDraw.h"

LintRenderer::Result LintRenderer::Render(std::string_view documentText, const std::string& outDir,
                                          int onlyCase) const {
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
  // The error code keeps a failure here from throwing; a folder that could not be made shows up
  // below as a failed save for each section.
  std::filesystem::create_directories(outDir, ec);
  PictureFiles pictures(_root, _content);
  for (const Data& data : RemoteDataBlocks::GetData(*remote)) {
    if (onlyCase && data.StageId != onlyCase) continue;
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
      std::string problem;
      SDL_Surface* loaded = PictureDecoder::DecodeFile(pictures.FileFor(*path), *path, &problem);
      if (!loaded) {
        result.problems.push_back(std::string(name) + ": " + *path + ": " + problem);
        continue;
      }
      // A palette picture could not hold the marking colours exactly, so drawing happens on a
      // 32-bit copy. The loaded surface is freed whether or not the copy succeeded.
      SDL_Surface* canvas = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
      if (!canvas) {
        result.problems.push_back(std::string(name) + ": " + SDL_GetError());
        continue;
      }
      if (!word) {
        // Halves are whole numbers: a width of 101 gives 50, so a centre at x 40 puts the left
        // edge at -10 and the rectangle counts as faulty.
        int hw = section.AnswerW / 2, hh = section.AnswerH / 2;
        bool faulty = section.AnswerW < ContentLint::MIN_RECT || section.AnswerH < ContentLint::MIN_RECT ||
                      section.AnswerX - hw < 0 || section.AnswerY - hh < 0 || section.AnswerX + hw > canvas->w ||
                      section.AnswerY + hh > canvas->h;
        SurfaceDraw::AnswerRectangle(canvas, section.AnswerX, section.AnswerY, section.AnswerW, section.AnswerH, faulty);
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
