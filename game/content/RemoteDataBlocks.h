#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/content/RemoteData.h"

// Which platform block of the document each reader uses. This build plays the Android case
// list and switches; a few readers read the first block on purpose, and they are named here so
// that no screen picks a block by itself. The content manager forwards to these.
class RemoteDataBlocks {
 public:
  // "data_android" whenever it is present (an empty list included), otherwise "data".
  static const std::vector<Data>& GetData(const RemoteData& remote);
  // "status_android", with no fallback; null when the document has none, so that the caller
  // can log the missing block instead of reading through nothing.
  static const Status* GetStatus(const RemoteData& remote);
  static const std::vector<Trap>& GetTrap(const RemoteData& remote);

  // A document is accepted only with a first-block "status" object: the content manager reads
  // CpeStageId from it for its debug line, and that read failing leaves the download not done.
  static bool IsAcceptable(const RemoteData& remote);

  // Readers of the first block ("status"); empty when the document has no such block.
  // ReviewCount: the play screen's review prompt. HintReview: the hint dialog's review offer.
  // ShareLink: the link opened by the review dialog and the hint dialog's review callback (the
  // title screen, the settings dialog and the share sheet use GetStatus()->ShareLink instead).
  // CpeStageId: the content manager's debug line.
  static std::optional<int64_t> ReviewCount(const RemoteData& remote);
  static std::optional<int32_t> HintReview(const RemoteData& remote);
  static std::optional<std::string> ShareLink(const RemoteData& remote);
  static std::optional<int64_t> CpeStageId(const RemoteData& remote);

  // The unlock-all control counts the first block's case list.
  static size_t UnlockAllCaseCount(const RemoteData& remote);
};
