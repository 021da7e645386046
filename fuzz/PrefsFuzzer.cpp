// The preferences file ("prefs.json" in the data directory) as a new run finds it: read on
// first use, a key changed, an answer counted, written back; what was written must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "game/content/Data.h"
#include "game/screens/AnswerRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzEnvironment::WriteDataFile(PlayerPrefs::kFileName, FuzzEnvironment::AsText(data, size));
  PlayerPrefs::Unload();
  const int cleared = PlayerPrefs::GetInt("CPE_CLEAR_1");
  const bool had = PlayerPrefs::HasKey("CPE_CLEAR_1");
  PlayerPrefs::SetInt("CPE_CLEAR_2", 1);
  // An answer in section 1 of case 1 counts on from the stored count (signed overflow
  // under UBSan if the count read were not bounded).
  Data d;
  d.StageId = 1;
  Section s;
  s.SectionID = 1;
  AnswerRecord().Tap(d, s, 1, 1, false);
  if (!PlayerPrefs::Save()) return 0;
  // The next run reads what this one wrote: the values kept must come back unchanged.
  PlayerPrefs::Unload();
  if (PlayerPrefs::GetInt("CPE_CLEAR_2") != 1 || PlayerPrefs::HasKey("CPE_CLEAR_1") != had ||
      PlayerPrefs::GetInt("CPE_CLEAR_1") != cleared)
    std::abort();
  return 0;
}
