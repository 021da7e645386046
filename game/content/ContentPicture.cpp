/*
 * Turns picture names from the content document into resource paths, refusing those the asset
 * loader rejects, and picks the picture for a section.
 */
#include "game/content/ContentPicture.h"

#include "engine/resources/TextAssets.h"
#include "game/content/Data.h"
#include "game/content/Section.h"

std::string ContentPicture::StripPng(const std::string& name) {
  std::string out = name;
  // Searching resumes at the cut, so "a.png.png" becomes "a", while "a.p.pngng" stops at "a.png".
  for (size_t at = out.find(".png"); at != std::string::npos; at = out.find(".png", at)) out.erase(at, 4);
  return out;
}

std::optional<std::string> ContentPicture::ResourcePath(const std::string& folder, const std::string& name) {
  std::string path = folder + StripPng(name);
  if (!TextAssets::IsSafePath(path)) return std::nullopt;
  return path;
}

const std::string& ContentPicture::PlayPicture(const Data& data, const Section& section) {
  return section.SectionID == 1 && data.StageId <= BEFORE_PICTURE_CASES ? data.IllustSub : data.Illust;
}
