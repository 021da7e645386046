// content-lint: checks a stage content document against the pictures under assets/ and the
// rules the game relies on, prints each finding with its JSON path, and exits 0 when there is
// no error (warnings allowed), 1 when there is one, 2 when the file cannot be opened.
// With --render DIR it also writes every section's picture with its answer rectangle drawn.
// With --heatmap LOG... it reads players' analytics logs, prints a table of every section's
// answers, warns where they point at a fault of the section, and --render then writes each
// section's heatmap instead.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/platform/ProgramFolders.h"
#include "tools/content-lint/ContentLint.h"
#include "tools/content-lint/Heatmap.h"
#include "tools/content-lint/HeatmapRenderer.h"
#include "tools/content-lint/LintRenderer.h"
#include "tools/content-lint/TapLog.h"

namespace {
// Prints the answers' table and warnings (counted into `warnings`) and renders the heatmaps;
// false when a log could not be read.
bool ReportHeatmap(const std::string& document, const std::vector<std::string>& logs, const std::string& assets,
                   const std::string& renderDir, int& warnings) {
  TapLog log;
  bool allRead = true;
  for (const std::string& file : logs) allRead = log.ReadFile(file) && allRead;
  Heatmap heatmap(assets);
  heatmap.Build(document, log.events());
  for (const std::string& p : log.problems()) std::cout << "heatmap: " << p << "\n";
  for (const std::string& p : heatmap.problems()) std::cout << "heatmap: " << p << "\n";
  std::cout << "heatmap: " << logs.size() << " log(s), " << log.events().size() << " answer(s) read, "
            << log.damaged() << " damaged line(s) and " << heatmap.skipped() << " answer(s) skipped\n";
  std::cout << heatmap.Table();
  for (const LintFinding& f : heatmap.Findings()) {
    std::cout << f.ToString() << "\n";
    ++warnings;
  }
  if (!renderDir.empty()) {
    HeatmapRenderer::Result rendered = HeatmapRenderer(assets).Render(heatmap, renderDir);
    for (const std::string& p : rendered.problems) std::cout << "render: " << p << "\n";
    std::cout << "content-lint: " << rendered.written.size() << " heatmap(s) written to " << renderDir << "\n";
  }
  return allRead;
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks a stage content document"};
  std::string document;
  std::string assets = ProgramFolders::Find("assets");
  std::string renderDir;
  std::vector<std::string> logs;
  std::string pictures;
  int onlyCase = 0;
  app.add_option("document", document, "the content document (JSON)")->required();
  app.add_option("--pictures", pictures, "the pictures folder served beside the document (default: the "
                                         "document's folder's pictures/, when it exists)");
  app.add_option("--assets", assets, "the game's assets folder")->capture_default_str();
  app.add_option("--render", renderDir, "write every section's picture with its answer rectangle here");
  app.add_option("--case", onlyCase, "with --render: write only this case's sections (its number, 1 for the first)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--heatmap", logs, "players' analytics logs: print every section's answers (and with --render "
                                    "write their heatmaps)");
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(document, std::ios::binary);
  if (!in) {
    std::cerr << "content-lint: cannot read " << document << "\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();

  if (pictures.empty()) {
    std::filesystem::path beside = std::filesystem::path(document).parent_path() / "pictures";
    std::error_code ec;
    if (std::filesystem::is_directory(beside, ec)) pictures = beside.string();
  }
  std::vector<LintFinding> findings = ContentLint(assets, pictures).Check(text.str());
  int errors = 0, warnings = 0;
  for (const LintFinding& f : findings) {
    std::cout << f.ToString() << "\n";
    (f.level == LintFinding::Level::Error ? errors : warnings)++;
  }
  bool logsRead = true;
  if (!logs.empty()) logsRead = ReportHeatmap(text.str(), logs, assets, renderDir, warnings);
  std::cout << "content-lint: " << errors << " error(s), " << warnings << " warning(s)\n";

  if (!renderDir.empty() && logs.empty()) {
    LintRenderer::Result rendered = LintRenderer(assets, pictures).Render(text.str(), renderDir, onlyCase);
    for (const std::string& p : rendered.problems) std::cout << "render: " << p << "\n";
    std::cout << "content-lint: " << rendered.written.size() << " picture(s) written to " << renderDir << "\n";
  }
  if (errors) return 1;
  return logsRead ? 0 : 2;
}
