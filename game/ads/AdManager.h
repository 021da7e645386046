#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/sceneio/LayoutFields.h"

class CanvasGroup;
class GameObject;
class HttpRequest;
class Image;
class NetworkManager;
class Picture;

// The in-house interstitial: asks the studio's own ad server for one picture and link at
// launch, shows the picture over a full-screen background with a fade, opens the link on a
// tap. Lives on the scene object "AdManager" (children "AdCanvas", "AdCanvas/AdImage",
// "AdCanvas/AdBG"), keeps its own single instance, and drives the HTTP request queue every
// frame. KZADCodeManager starts the request and removes the object when told to.
class AdManager : public Component, public LayoutFields {
 public:
  // The picture download gives up after this long, so a stalled server cannot keep the
  // invisible ad over the screen.
  static constexpr float PICTURE_TIMEOUT = 60;
  // Longest server answer quoted in a warning line.
  static constexpr size_t MAX_QUOTED_TEXT = 4096;
  // The close control's side and its distance from the picture's corner and the canvas's
  // edges, in reference units, whatever the picture's size.
  static constexpr float CLOSE_SIZE = 84;
  static constexpr float CLOSE_MARGIN = 12;

  // Set from the command line (--ad-url); replaces the settings' query URL when not empty.
  static inline std::string urlOverride;

  // The stored instance; else one found in the scene; else a new object "AdManager".
  static AdManager* Instance();
  static AdManager* InstanceOrNull() { return _instance; }

  NetworkManager* netManagerInstance = nullptr;
  std::string baseUrl;
  int funcId = 1;
  std::string regId;
  float fadeInSpeed = 1;
  float fadeOutSpeed = 1;
  GameObject* adImageGO = nullptr;
  GameObject* adBGGO = nullptr;
  Image* adImage = nullptr;
  Image* adBG = nullptr;
  bool adClicked = false;
  std::string interstitialAdImageUrl;
  std::string interstitialAdAppUrl;

  const std::string& AdRegistrationId() const { return regId; }
  void SetAdRegistrationId(std::string id) { regId = std::move(id); }

  void SendAdRequest();
  void AdRequestCompletedCallback(int errorID, const std::string& responseText);
  void OpenAdUrl();
  void CloseAd();
  void FadeIn();
  void FadeOut();
  static bool GetData(const nlohmann::json& data, const std::string& key, std::string& value);
  static void DumpLog(const nlohmann::json& data);

  // Where the ad stands, for the automation state: "idle", "requested", "downloading",
  // "fading_in", "shown", "fading_out" or "closing" (removed at the end of the frame).
  const char* phase() const { return _phase; }
  // The alpha of the ad's canvas group (0 when it has none).
  float alpha() const;
  // Whether the picture and background are up (whatever their alpha).
  bool visible() const;

  ~AdManager() override;
  void LoadLayoutFields(FieldReader& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine ShowAd();
  Routine DoFadeIn();
  Routine DoFadeOut();
  // The picture the ad server named, checked and decoded; null (with a warning) otherwise.
  static std::shared_ptr<Picture> DecodePicture(const HttpRequest& request);
  void PlacePicture(std::shared_ptr<Picture> picture);
  void PlaceCloseButton(Vector2 shown, Vector2 area, float fit);
  CanvasGroup* Group() const;
  void SetShown(bool shown);
  void SendToKZAD(const std::string& message);

  const char* _phase = "idle";
  static inline AdManager* _instance = nullptr;
};
