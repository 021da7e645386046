// content-lint: checks a stage content document against the pictures under assets/ and the
// rules the game relies on, prints each finding with its JSON path, and exits 0 when there is
// no error (warnings allowed), 1 when there is one, 2 when the file cannot be opened.
// With --render DIR it also writes every section's picture with its answer rectangle drawn.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/platform/ProgramFolders.h"
#include "tools/content-lint/ContentLint.h"
#include "tools/content-lint/LintRenderer.h"

int main(int argc, char** argv) {
  CLI::App app{"Checks a stage content document"};
  std::string document;
  std::string assets = ProgramFolders::Find("assets");
  std::string renderDir;
  app.add_option("document", document, "the content document (JSON)")->required();
  app.add_option("--assets", assets, "the game's assets folder")->capture_default_str();
  app.add_option("--render", renderDir, "write every section's picture with its answer rectangle here");
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(document, std::ios::binary);
  if (!in) {
    std::cerr << "content-lint: cannot read " << document << "\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();

  std::vector<LintFinding> findings = ContentLint(assets).Check(text.str());
  int errors = 0, warnings = 0;
  for (const LintFinding& f : findings) {
    std::cout << f.ToString() << "\n";
    (f.level == LintFinding::Level::Error ? errors : warnings)++;
  }
  std::cout << "content-lint: " << errors << " error(s), " << warnings << " warning(s)\n";

  if (!renderDir.empty()) {
    LintRenderer::Result rendered = LintRenderer(assets).Render(text.str(), renderDir);
    for (const std::string& p : rendered.problems) std::cout << "render: " << p << "\n";
    std::cout << "content-lint: " << rendered.written.size() << " picture(s) written to " << renderDir << "\n";
  }
  return errors ? 1 : 0;
}
