/*
 * Decides which block of the stage content document answers each question: the case list prefers
 * Data_a, the switches and traps come from the Android blocks, and the remaining status values
 * come from Status. References and pointers returned here point into the given document and last
 * only as long as it does.
 */
#include "game/content/RemoteDataBlocks.h"

const std::vector<Data>& RemoteDataBlocks::GetData(const RemoteData& remote) {
  return remote.Data_a ? *remote.Data_a : remote.Data;
}

const Status* RemoteDataBlocks::GetStatus(const RemoteData& remote) {
  // Null when the block is absent; Status is not used in its place.
  return remote.StatusAndroid ? &*remote.StatusAndroid : nullptr;
}

const std::vector<Trap>& RemoteDataBlocks::GetTrap(const RemoteData& remote) { return remote.TrapAndroid; }

bool RemoteDataBlocks::IsAcceptable(const RemoteData& remote) { return remote.Status.has_value(); }

std::optional<int64_t> RemoteDataBlocks::ReviewCount(const RemoteData& remote) {
  if (!remote.Status) return std::nullopt;
  return remote.Status->ReviewCount;
}

std::optional<int32_t> RemoteDataBlocks::HintReview(const RemoteData& remote) {
  if (!remote.Status) return std::nullopt;
  return remote.Status->HintReview;
}

std::optional<std::string> RemoteDataBlocks::ShareLink(const RemoteData& remote) {
  if (!remote.Status) return std::nullopt;
  return remote.Status->ShareLink;
}

std::optional<int64_t> RemoteDataBlocks::CpeStageId(const RemoteData& remote) {
  if (!remote.Status) return std::nullopt;
  return remote.Status->CpeStageId;
}

// Counts Data even when Data_a is present, so it can differ from the size of GetData's list.
size_t RemoteDataBlocks::UnlockAllCaseCount(const RemoteData& remote) { return remote.Data.size(); }
