#pragma once
#include <string>
#include <string_view>
#include <vector>

// Writes, for every section of a content document, the picture the player answers on with the
// section's answer rectangle drawn over it (word-entry sections: their question picture), so
// an author can see whether each rectangle sits on its clue. Files are named
// caseNN_sectionK.png. A rectangle that breaks a rule (under the least size, leaving the
// picture) is drawn in magenta. Returns the files written; pictures that cannot be loaded are skipped
// and named in the returned problems.
class LintRenderer {
 public:
  struct Result {
    std::vector<std::string> written;
    std::vector<std::string> problems;
  };

  explicit LintRenderer(std::string assetsRoot, std::string contentPictures = "")
      : _root(std::move(assetsRoot)), _content(std::move(contentPictures)) {}

  // The document must already read into the model (run the checks first). onlyCase: the
  // case number (stageId) whose sections alone are written; 0 for every case.
  Result Render(std::string_view documentText, const std::string& outDir, int onlyCase = 0) const;

 private:
  std::string _root;
  std::string _content;
};
