#include "game/content/RemoteDataManager.h"

#include "game/content/ContentPictures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Utf8Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/ProgramFolders.h"
#include "engine/scene/BackgroundJob.h"
#include "game/content/ContentBounds.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataReader.h"
#include "game/core/EditorSettingData.h"
#include "game/core/ExUtils.h"

namespace {
const std::vector<Data> kNoCases;
const std::vector<Trap> kNoTraps;
const std::string kNoText;
}  // namespace

void RemoteDataManager::Awake() {
  if (auto settings = EditorSettingData::Load()) m_RemoteUrl = settings->REMOTE_URL;
  if (!urlOverride.empty()) m_RemoteUrl = urlOverride;
  if (m_RemoteUrl.empty()) {
    // A build without a content server of its own plays the sample cases shipped with it.
    m_RemoteUrl = BundledContentUrl();
    Log::Info("### RemoteDataManager: no content URL is configured; using the bundled sample document " + m_RemoteUrl);
  } else {
    Log::Info("### RemoteDataManager: content URL " + m_RemoteUrl);
  }
  ContentPictures::UseCache();
  StartCoroutine(Download(m_RemoteUrl));
}

std::string RemoteDataManager::BundledContentUrl() {
  return ProgramFolders::FileUrl(ProgramFolders::Find("content") + "/stages.json");
}

void RemoteDataManager::RetryDownload() {
  // A download that is still waiting (a server that accepted and never answers) holds a
  // connection; each retry would leave one more behind until the process runs out of them.
  if (std::shared_ptr<HttpRequest> earlier = pendingDownload.lock(); earlier && !earlier->isDone()) {
    Log::Info("### RemoteDataManager: the pending download is ended before its retry");
    earlier->Abort();
  }
  StartCoroutine(Download(m_RemoteUrl));
}

Routine RemoteDataManager::Download(std::string sURL) {
  // The client's time-outs (connect and whole transfer) bound a server that never answers.
  std::shared_ptr<HttpRequest> request = HttpRequest::Get(sURL);
  pendingDownload = request;
  HttpRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->isDone(); }};
  if (request->failed()) {
    Log::Error("===================");
    Log::Error(request->error());
    Log::Error("S3 Download Failure");
    Log::Info("### RemoteDataManager: download of " + sURL + " failed");
    co_return;
  }
  // Only a 2xx answer carries the document: an error page or a proxy's JSON under 404, 500
  // or 503 is a failed download, and so is a redirect that led nowhere (0 is a local file,
  // which has no status). The transfer itself worked: no transport error is logged.
  if (const int status = request->status(); status != 0 && (status < 200 || status > 299)) {
    Log::Error("### RemoteDataManager: download of " + sURL + " failed with HTTP status " + std::to_string(status) +
               "; the answer was not accepted as content");
    co_return;
  }
  // A large document takes longer to repair and parse than a frame lasts: that is done on a
  // thread of its own, which reads the finished request (kept alive here until then); the
  // result is logged, judged and stored back here, on the main thread, where every reader is.
  const HttpRequest* finished = request.get();
  BackgroundJob<ParsedBody> parse([finished] { return ParseBody(finished->body()); });
  BackgroundJob<ParsedBody>* parsing = &parse;
  if (!parsing->ready()) co_await WaitUntil{[parsing] { return parsing->ready(); }};
  request.reset();
  ParsedBody parsed = parse.Take();
  if (parsed.replaced)
    Log::Warning("### RemoteDataManager: the document held " + std::to_string(parsed.replaced) +
                 " invalid UTF-8 sequence(s); each was replaced with U+FFFD");
  try {
    if (parsed.error) std::rethrow_exception(parsed.error);
    AcceptMsgData(std::move(parsed.model));
    done = true;
    Log::Info("S3 Download Success");
    if (auto* self = Instance()) self->StartCoroutine(ContentPictures::Fetch(sURL, self->GetData()));
  } catch (const std::exception& e) {
    Log::Error(std::string("### RemoteDataManager: the document was not accepted: ") + e.what());
  }
}

void RemoteDataManager::SaveMsgData(const std::string& json) { AcceptMsgData(ParseMsgData(json)); }

// The body is decoded as UTF-8 text: a bad byte in one case's text must not cost the whole
// document, so invalid sequences become U+FFFD (counted for one log line by the caller).
// Valid text, the normal case, is parsed where it lies: a copy would cost the document's
// size once more at the parse's peak.
RemoteDataManager::ParsedBody RemoteDataManager::ParseBody(const std::string& text) {
  ParsedBody out;
  std::string repaired;
  if (Utf8Text::FirstInvalid(text) != std::string_view::npos) {
    repaired = text;
    out.replaced = Utf8Text::ReplaceInvalid(repaired);
  }
  try {
    out.model = ParseMsgData(out.replaced ? repaired : text);
  } catch (...) {
    out.error = std::current_exception();
  }
  return out;
}

std::shared_ptr<RemoteData> RemoteDataManager::ParseMsgData(const std::string& json) {
  return RemoteDataReader::Parse(json);  // throws on a document that cannot be read
}

void RemoteDataManager::AcceptMsgData(std::shared_ptr<RemoteData> parsed) {
  if (parsed) ContentBounds::Apply(*parsed);
  bool acceptable = parsed && RemoteDataBlocks::IsAcceptable(*parsed);
  // Once a document has been accepted, screens read it at any time: a retry that brings
  // back something unusable must not take it away from under them.
  if (acceptable || !done) remoteData = parsed;
  if (!parsed) throw std::runtime_error("the body holds no document");
  if (!acceptable) throw std::runtime_error("the document has no \"status\" object");
  ExUtils::DebugLog("cpe_stage_id=" + std::to_string(*RemoteDataBlocks::CpeStageId(*remoteData)));
}

// Before the first accepted document the getters answer empty rather than read through
// nothing; no screen is reachable then, so this only guards against programming errors.
const std::vector<Data>& RemoteDataManager::GetData() const {
  return remoteData ? RemoteDataBlocks::GetData(*remoteData) : kNoCases;
}

const Status* RemoteDataManager::GetStatus() const {
  return remoteData ? RemoteDataBlocks::GetStatus(*remoteData) : nullptr;
}

const std::vector<Trap>& RemoteDataManager::GetTrap() const {
  return remoteData ? RemoteDataBlocks::GetTrap(*remoteData) : kNoTraps;
}

const std::string& RemoteDataManager::GetPrologue() const { return remoteData ? remoteData->Prologue : kNoText; }

size_t RemoteDataManager::FirstBlockCaseCount() const {
  return remoteData ? RemoteDataBlocks::UnlockAllCaseCount(*remoteData) : 0;
}

void RemoteDataManager::ResetStatics() {
  remoteData.reset();
  pendingDownload.reset();
  ContentPictures::ResetStatics();
  done = false;
  saveDone = false;
}

// ---- file utilities ----

std::string RemoteDataManager::StreamingAssetPath() { return DataDirectory::Path() + "/res"; }

std::string RemoteDataManager::FilePath(const std::string& file_name) { return StreamingAssetPath() + "/" + file_name; }

namespace {
std::string ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

std::string RemoteDataManager::LoadTextFiles(int id) {
  try {
    return ReadWhole(FilePath(std::to_string(id) + ".txt"));
  } catch (const std::exception& e) {
    Log::Warning(e.what());
    return "";
  }
}

void RemoteDataManager::SaveTextFiles() {
  saveDone = true;
  Log::Info("### RemoteDataManager.SaveTextFiles");
}

bool RemoteDataManager::saveText(const std::string& path, const std::string& text) {
  std::string file = DataDirectory::Path() + path;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out || !(out << text) || !out.flush()) {
    Log::Warning("cannot write " + file);
    return false;
  }
  return true;
}

void RemoteDataManager::LogJsonTextFailure(const std::exception& e) {
  Log::Error(std::string("### RemoteDataManager.LoadJsonDataFromJsonText: ") + e.what());
}

std::string RemoteDataManager::readText(const std::string& path) {
  try {
    return ReadWhole(DataDirectory::Path() + path);
  } catch (const std::exception& e) {
    Log::Warning(e.what());
    return "";
  }
}
