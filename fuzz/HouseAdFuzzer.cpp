// The in-house ad server's answer as the request queue hands it to the ad: the parse, the
// reads of "app_url" and "image_url" with the map dumped to the log when one is missing or
// of the wrong kind (hostile nesting included), then the messages to KZADCodeManager and one
// frame, in which a refused ad removes itself. No picture is fetched: the environment sends
// every transfer to a closed local port and the scene ends before the queue is polled.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/scene/Scene.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "game/ads/AdManager.h"
#include "game/ads/KZADCodeManager.h"
#include "game/net/NetStatusID.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Scene scene;
  scene.BeginLoad();
  scene.CreateObject("KZADCodeManager")->AddComponent<KZADCodeManager>();
  AdManager* ad = scene.CreateObject("AdManager")->AddComponent<AdManager>();
  scene.EndLoad();
  // The request queue logs what a callback throws and goes on with the next request.
  try {
    ad->AdRequestCompletedCallback(NetStatusID::SUCCESS, FuzzEnvironment::AsText(data, size));
  } catch (const std::exception&) {
  }
  scene.Frame(1.0f / 60);
  return 0;
}
