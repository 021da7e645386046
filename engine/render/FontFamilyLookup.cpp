// The desktop's font lookup: fontconfig answers which file holds a family.
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

// Returns an empty string when fontconfig cannot start, the name cannot be parsed or no match is
// accepted. The name must not be empty, as its first character is read.
std::string FontLibrary::FindFamily(const std::string& family) {
  if (!FcInit()) return {};
  std::string result;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!pat) return {};
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  if (match) {
    FcChar8* file = nullptr;
    bool familyMatches = family.front() == ':';  // a query such as ":lang=ja" takes any family
    // Fontconfig answers with the nearest font even when the family is not installed, so one of
    // the match's own family names must equal the request, ignoring case.
    for (int i = 0; !familyMatches; ++i) {
      FcChar8* fam = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, i, &fam) != FcResultMatch) break;
      familyMatches = strcasecmp(reinterpret_cast<const char*>(fam), family.c_str()) == 0;
    }
    // The file name belongs to the match, so it is copied before the match is destroyed.
    if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      result = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return result;
}
