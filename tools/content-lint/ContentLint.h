#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/content-lint/LintFinding.h"
#include "tools/content-lint/PictureFiles.h"

struct Data;
struct RemoteData;
struct Section;
struct Status;

// Checks a stage content document for everything the game relies on: that it reads into the
// model and would be accepted, that cases and sections are numbered in order, that every
// named picture exists under assets/ or in the content's pictures folder (and no name reaches
// outside them), that answer rectangles
// lie inside their pictures, that word-entry answers can be composed from the offered tiles,
// and that ad weights add up sensibly. Used by the content-lint tool and its tests.
class ContentLint {
 public:
  // The word row has this many answer slots; a longer word cannot be taken back.
  static constexpr int ANSWER_SLOTS = 5;
  static constexpr int MAX_SECTIONS = 4;
  static constexpr int MIN_RECT = 60;

  // contentPictures: the pictures folder served beside the document (pictures that come with
  // the content); empty to accept built-in pictures only.
  explicit ContentLint(std::string assetsRoot, std::string contentPictures = "")
      : _pictures(std::move(assetsRoot), std::move(contentPictures)) {}

  std::vector<LintFinding> Check(std::string_view documentText) const;

  static bool HasErrors(const std::vector<LintFinding>& findings);

 private:
  void CheckCase(const Data& data, size_t index, const std::string& at, std::vector<LintFinding>& out) const;
  void CheckSection(const Data& data, const Section& section, size_t index, const std::string& at,
                    std::vector<LintFinding>& out) const;
  void CheckWord(const Section& section, const std::string& at, std::vector<LintFinding>& out) const;
  void CheckRectangle(const Data& data, const Section& section, const std::string& at,
                      std::vector<LintFinding>& out) const;
  // Checks a named picture; returns its resource path when it exists.
  std::string CheckPicture(const std::string& folder, const std::string& name, const std::string& at,
                           bool required, std::vector<LintFinding>& out) const;
  static void CheckWeights(const Status& status, const std::string& at, std::vector<LintFinding>& out);

  PictureFiles _pictures;
};
