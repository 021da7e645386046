// The stage content document as the download hands it over: the body's UTF-8 repair and
// parse (off the main thread in the game), then the judging and storing, then the reads
// every screen makes of the accepted model.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "fuzz/support/FuzzEnvironment.h"
#include "game/content/ContentPicture.h"
#include "game/content/RemoteDataBlocks.h"
#include "game/content/RemoteDataManager.h"

namespace {
void ReadAsTheScreensDo(const RemoteData& remote) {
  RemoteDataBlocks::GetStatus(remote);
  RemoteDataBlocks::GetTrap(remote);
  RemoteDataBlocks::ReviewCount(remote);
  RemoteDataBlocks::HintReview(remote);
  RemoteDataBlocks::ShareLink(remote);
  RemoteDataBlocks::UnlockAllCaseCount(remote);
  for (const Data& d : RemoteDataBlocks::GetData(remote)) {
    ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, d.Illust);
    ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, d.IllustSub);
    // The case's next id, as the screens build event names and keys from it.
    volatile int32_t nextCase = d.StageId + 1;
    (void)nextCase;
    for (const Section& s : d.Section) {
      // The answer rectangle's edges as the play and answer screens work them out (signed
      // overflow under UBSan if acceptance let a number through unbounded).
      volatile int32_t edges = (s.AnswerX - s.AnswerW / 2) + (s.AnswerX + s.AnswerW / 2) +
                               (s.AnswerY - s.AnswerH / 2) + (s.AnswerY + s.AnswerH) + (1334 - s.AnswerY) +
                               (s.SectionID + 1);
      (void)edges;
      ContentPicture::ResourcePath(ContentPicture::STAGE_FOLDER, ContentPicture::PlayPicture(d, s));
      ContentPicture::ResourcePath(ContentPicture::ANSWER_FOLDER, s.AnswerImage);
      ContentPicture::ResourcePath(ContentPicture::QUESTION_FOLDER, s.QuestionImage);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RemoteDataManager::ParsedBody parsed = RemoteDataManager::ParseBody(FuzzEnvironment::AsText(data, size));
  if (!parsed.error) {
    // The download routine logs what AcceptMsgData throws and leaves the download not done.
    try {
      RemoteDataManager::AcceptMsgData(parsed.model);
    } catch (const std::exception&) {
    }
  }
  if (RemoteDataManager::remoteData) ReadAsTheScreensDo(*RemoteDataManager::remoteData);
  RemoteDataManager::ResetStatics();
  return 0;
}
