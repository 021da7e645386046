#pragma once
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SingletonComponent.h"
#include "game/content/JsonTextReader.h"
#include "game/content/RemoteData.h"

class HttpRequest;

// Fetches the stage content document at start (and again on a retry), parses it and
// holds the model for the run. Its state is static, shared by the whole process, as
// every reader goes through it. Also offers small text-file utilities nobody calls.
class RemoteDataManager : public SingletonComponent<RemoteDataManager> {
 public:
  static inline std::shared_ptr<RemoteData> remoteData;
  static inline bool done = false;
  static inline bool saveDone = false;
  static constexpr const char* MsgDataFileName = "MsgData.bin";
  // The run's content URL (set when the game scene is built); replaces the settings
  // record's REMOTE_URL when not empty.
  static inline std::string urlOverride;
  // The content URL when neither the command line nor the settings record gives one: the
  // sample document shipped beside the program's resources (content/stages.json).
  static std::string BundledContentUrl();
  // The latest download's request while it runs; a retry ends it first.
  static inline std::weak_ptr<HttpRequest> pendingDownload;

  std::string m_RemoteUrl = "https://content.zuiketsu.example/stages.json";

  // Starts a new download; one still waiting for its answer is ended first.
  void RetryDownload();
  const std::vector<::Data>& GetData() const;
  // The platform block; null when the document carries no "status_android".
  const ::Status* GetStatus() const;
  const std::vector<::Trap>& GetTrap() const;
  const std::string& GetPrologue() const;
  std::shared_ptr<RemoteData> GetRemoteData() const { return remoteData; }
  bool IsDone() const { return done; }
  bool IsSaveDone() const { return saveDone; }
  // The length of the first block's case list ("data"), read by the unlock-all control.
  size_t FirstBlockCaseCount() const;

  static Routine Download(std::string sURL);
  // Parses and stores the document; throws when it cannot be accepted.
  static void SaveMsgData(const std::string& json);
  // The two halves of SaveMsgData: the parse, which touches no shared state (the download
  // runs it on a worker thread), and the judging and storing, on the main thread.
  static std::shared_ptr<RemoteData> ParseMsgData(const std::string& json);
  static void AcceptMsgData(std::shared_ptr<RemoteData> parsed);
  // The download's work off the main thread: the UTF-8 repair of the body, then the parse.
  struct ParsedBody {
    size_t replaced = 0;  // invalid UTF-8 sequences replaced with U+FFFD
    std::shared_ptr<RemoteData> model;
    std::exception_ptr error;  // what the parse threw
  };
  static ParsedBody ParseBody(const std::string& text);

  // File utilities under the per-app data directory. saveText and readText append the path
  // to the data directory without a separator; they use it rather than the folder the game is
  // installed in, which on a desktop is often read-only and shared by every user.
  static std::string StreamingAssetPath();
  static std::string FilePath(const std::string& file_name);
  static std::string LoadTextFiles(int id);
  static void SaveTextFiles();
  static bool saveText(const std::string& path, const std::string& text);
  static std::string readText(const std::string& path);

  // Reads a T (RemoteData, InputJson) from JSON text with that record's field-by-name reader;
  // null, with an error line, when the text cannot be read, and null when it holds no record.
  template <class T>
  static std::unique_ptr<T> LoadJsonDataFromJsonText(std::string_view text) {
    try {
      return JsonTextReader<T>::Read(text);
    } catch (const std::exception& e) {
      LogJsonTextFailure(e);
      return nullptr;
    }
  }

  // Forgets the downloaded document (a new process starts from here; tests use it too).
  static void ResetStatics();

 protected:
  // Replaces the singleton base's step: the instance is found on first use.
  void Awake() override;

 private:
  static void LogJsonTextFailure(const std::exception& e);
};
