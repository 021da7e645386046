/*
 * Downloads the pictures a content document names beyond the built-in ones, keeps them on disk and
 * tells whether a case can be entered. Fetch collects the names, tidies the folder and hands the
 * rest to FetchWanted, which requests them in batches and passes each finished answer to Judge.
 * Judge writes the file and records the outcome through Set in the shared state map, which StateOf
 * and CasePlayable read. The files on disk back up that map: a path with no entry yet is judged by
 * whether its file exists.
 */
#include "game/content/ContentPictures.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <unordered_set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/DataDirectory.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/Resources.h"
#include "game/content/ContentPicture.h"
#include "game/content/Data.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Section.h"

namespace fs = std::filesystem;

namespace {
std::string KeptFile(const std::string& path) { return ContentPictures::CacheDir() + "/" + path + ".png"; }

// A file that cannot be opened reads as empty text, which Judge then sees as different from the
// fetched bytes and replaces.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Kept(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(KeptFile(path), ec);
}

// Writes the picture beside its place and moves it there, so a start never reads half a file.
bool Keep(const std::string& path, const std::string& bytes) {
  // Errors from creating the folders are not checked here, since opening the file below then fails
  // and gives false.
  std::error_code ec;
  fs::path file = KeptFile(path);
  fs::create_directories(file.parent_path(), ec);
  fs::path part = file;
  part += ".part";
  {
    // The inner block closes the stream before the rename. The flush is checked too, so a write
    // that fails late, such as on a full disk, never replaces the good copy.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!(out << bytes) || !out.flush()) return false;
  }
  fs::rename(part, file, ec);
  return !ec;
}

// Why the answer is not a picture the game shows; empty when it is one.
std::string Refusal(const HttpRequest& r, const std::string& path) {
  if (r.failed()) return r.error();
  // Status 0 means no HTTP status was given and is let through; the decoder still has to accept
  // the body.
  if (r.status() != 0 && (r.status() < 200 || r.status() > 299)) return "HTTP status " + std::to_string(r.status());
  std::string problem;
  // The picture is decoded in full only to prove that it can be, so the surface is freed at once.
  SDL_Surface* s = PictureDecoder::DecodeBytes(r.body().data(), r.body().size(), path, &problem);
  if (!s) return problem.empty() ? "not a picture the game reads" : problem;
  SDL_FreeSurface(s);
  return {};
}
}  // namespace

std::string ContentPictures::CacheDir() { return DataDirectory::Path() + "/" + FOLDER; }

void ContentPictures::UseCache() { Resources::SetContentPictureRoot(CacheDir()); }

std::vector<std::string> ContentPictures::Named(const Data& data) {
  std::vector<std::string> out;
  auto add = [&](const char* folder, const std::string& name) {
    if (name.empty()) return;
    auto path = ContentPicture::ResourcePath(folder, name);
    // Names that give no resource path are dropped here, so they neither get fetched nor hold
    // their case back.
    if (path && std::find(out.begin(), out.end(), *path) == out.end()) out.push_back(*path);
  };
  add(ContentPicture::STAGE_FOLDER, data.Illust);
  add(ContentPicture::STAGE_FOLDER, data.IllustSub);
  for (const Section& s : data.Section) {
    add(ContentPicture::QUESTION_FOLDER, s.QuestionImage);
    add(ContentPicture::ANSWER_FOLDER, s.AnswerImage);
  }
  return out;
}

std::string ContentPictures::UrlFor(const std::string& documentUrl, const std::string& path) {
  // The query is cut first because it may hold slashes itself: "live/stages.json?from=a/b" becomes
  // "live/stages.json", then "live/". Without any slash the base is empty and the result is a
  // relative path.
  std::string base = documentUrl.substr(0, documentUrl.find_first_of("?#"));
  size_t slash = base.rfind('/');
  base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
  return base + FOLDER + "/" + path + ".png";
}

void ContentPictures::Set(const std::string& path, State state) {
  // try_emplace leaves an existing entry alone, so the old state is still there to compare.
  // Setting the same state again does not move the version.
  auto [it, added] = _states.try_emplace(path, state);
  if (added || it->second != state) ++_version;
  it->second = state;
}

// A plain function, not a coroutine, so its body runs during the call and cases need not outlive
// it. FetchWanted takes its arguments by value, which keeps them alive across its waits.
Routine ContentPictures::Fetch(std::string documentUrl, const std::vector<Data>& cases) {
  // The names are taken here, before the routine starts: the routine keeps no copy of the cases.
  std::vector<std::string> named, wanted;
  std::unordered_set<std::string> seen;
  for (const Data& d : cases)
    for (std::string& path : Named(d)) {
      // Cases may share pictures; each path is handled once for the whole document.
      if (!seen.insert(path).second) continue;
      if (!Resources::HasBuiltInPicture(path)) wanted.push_back(path);
      named.push_back(std::move(path));
    }
  // Tidy gets the built-in names as well, so a kept file under such a name still counts as named.
  Tidy(named);
  return FetchWanted(std::move(documentUrl), std::move(wanted));
}

Routine ContentPictures::FetchWanted(std::string documentUrl, std::vector<std::string> wanted) {
  if (wanted.empty()) co_return;
  // Only a document read from a file may have its pictures read from files.
  bool fromFile = documentUrl.rfind("file:", 0) == 0;
  // Every path gets its state before the first batch, so later batches already show as Loading. A
  // Ready picture stays Ready while it is asked for again, and a Missing one gets another chance.
  for (const std::string& path : wanted) {
    // A kept copy serves while the server is asked again.
    if (_states.count(path) == 0 || _states[path] != State::Ready) Set(path, Kept(path) ? State::Ready : State::Loading);
  }
  // A few transfers at a time: a document that names thousands of pictures must not hold a
  // transfer (and its buffers) for each at once.
  for (size_t from = 0; from < wanted.size(); from += FETCHES_AT_ONCE) {
    // With 150 pictures the batches are 0 to 63, 64 to 127 and 128 to 149.
    size_t to = std::min(wanted.size(), from + FETCHES_AT_ONCE);
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (size_t i = from; i < to; ++i)
      requests.push_back(HttpRequest::Get(UrlFor(documentUrl, wanted[i]), HttpOptions().AllowFile(fromFile)));
    // The pointer stays valid during the wait because requests lives in the coroutine's frame and
    // is not changed until the batch is judged.
    const auto* all = &requests;
    co_await WaitUntil{[all] {
      return std::all_of(all->begin(), all->end(), [](const auto& r) { return r->isDone(); });
    }};
    for (size_t i = from; i < to; ++i) Judge(documentUrl, wanted[i], *requests[i - from]);
  }
}

void ContentPictures::Judge(const std::string& documentUrl, const std::string& path, const HttpRequest& request) {
  std::string why = Refusal(request, path);
  if (why.empty()) {
    const std::string& bytes = request.body();
    // Identical bytes are not written again, so the file keeps its time and the loaded picture is
    // not forgotten.
    if (!Kept(path) || ReadAll(KeptFile(path)) != bytes) {
      if (Keep(path, bytes)) Resources::Forget(path);
      else why = "it could not be written to " + std::string(FOLDER) + "/";
    }
  }
  // An earlier copy keeps the picture Ready even when the new answer was refused or could not be
  // written.
  if (why.empty() || Kept(path)) {
    Set(path, State::Ready);
  } else {
    Log::Warning("content picture " + path + " could not be had from " + UrlFor(documentUrl, path) + " (" + why +
                 "); its case stays locked");
    Set(path, State::Missing);
  }
}

ContentPictures::State ContentPictures::StateOf(const Data& data) {
  // Missing outranks Loading, which outranks Ready. A case that needs no fetched picture stays
  // Ready.
  State worst = State::Ready;
  for (const std::string& path : Named(data)) {
    if (Resources::HasBuiltInPicture(path)) continue;
    auto it = _states.find(path);
    State s = it != _states.end() ? it->second : Kept(path) ? State::Ready : State::Loading;
    if (s == State::Missing) return State::Missing;
    if (s == State::Loading) worst = State::Loading;
  }
  return worst;
}

bool ContentPictures::CasePlayable(int index) {
  auto* content = RemoteDataManager::InstanceOrNull();
  // Without a content manager, or with an index outside the list, there is nothing to check and
  // entry is not refused.
  if (!content || index < 0 || index >= static_cast<int>(content->GetData().size())) return true;
  State s = StateOf(content->GetData()[static_cast<size_t>(index)]);
  if (s == State::Ready) return true;
  Log::Info("case " + std::to_string(index + 1) + " is not entered: its pictures are " +
            (s == State::Loading ? "still loading" : "missing"));
  return false;
}

void ContentPictures::Tidy(const std::vector<std::string>& named) {
  auto now = fs::file_time_type::clock::now();
  std::error_code ec;
  fs::path root = CacheDir();
  if (!fs::is_directory(root, ec)) return;
  std::set<std::string> keep(named.begin(), named.end());
  struct File {
    fs::path path;
    fs::file_time_type time;
    uint64_t size;
  };
  std::vector<File> unnamed;
  uint64_t total = 0;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    uint64_t size = it->file_size(ec);
    // Named files count towards the total too, although only unnamed ones can be removed.
    total += size;
    // The generic form uses forward slashes on every platform, so it matches resource paths:
    // "illust/stage/x.png" is looked up as "illust/stage/x". A leftover ".part" file fails the
    // suffix test and counts as unnamed.
    std::string rel = fs::relative(it->path(), root, ec).generic_string();
    if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".png") == 0 && keep.count(rel.substr(0, rel.size() - 4)))
      continue;
    unnamed.push_back({it->path(), fs::last_write_time(it->path(), ec), size});
  }
  std::sort(unnamed.begin(), unnamed.end(), [](const File& a, const File& b) { return a.time < b.time; });
  for (const File& f : unnamed) {
    bool old = now - f.time > std::chrono::hours(24 * UNNAMED_KEEP_DAYS);
    // Age runs from the file's last write. At 70 MiB with young unnamed files of 4, 4 and 3 MiB,
    // the first two go, leaving 62 MiB, and the third stays.
    if (!old && total <= CACHE_LIMIT_BYTES) continue;
    if (fs::remove(f.path, ec)) total -= f.size;
  }
}

void ContentPictures::ResetStatics() {
  _states.clear();
  // The version moves on instead of returning to zero, so a screen holding an earlier number sees
  // the change.
  ++_version;
}
