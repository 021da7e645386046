/*
 * Asks a server for an ad, shows its picture and reports the outcome to the KZADCodeManager object
 * by message. SendAdRequest queues the request, Update keeps the queue moving, and the answer
 * comes back through AdRequestCompletedCallback, which stores the two URLs and starts ShowAd.
 * ShowAd waits for the picture, checks and decodes it, lays it out with its close button and fades
 * it in. A refused answer or picture, a tap and a close all end in the CloseKZAD message. The
 * fades and the tap share adClicked, and _phase records how far the ad has come.
 */
#include "game/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/Picture.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/sceneio/Messages.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/JSON.h"
#include "game/content/JsonUtility_KZ.h"
#include "game/core/ServiceSettingData.h"
#include "game/net/NetStatusID.h"
#include "game/net/NetworkManager.h"

namespace {
const char* const KZAD_OBJECT = "KZADCodeManager";

// A server's text inside a warning line, cut short when it is long.
std::string Quoted(const std::string& text) {
  // The limit counts bytes, not characters: a 5000-byte answer gives its first 4096 bytes followed
  // by "...(5000 bytes)".
  if (text.size() <= AdManager::MAX_QUOTED_TEXT) return text;
  return text.substr(0, AdManager::MAX_QUOTED_TEXT) + "...(" + std::to_string(text.size()) + " bytes)";
}

// One fade step: speed s makes a full fade last (1 - s) seconds; at s >= 1 the step is whole.
float FadeStep(float alpha, float direction, float speed) {
  // With speed 0.5 the divisor is 0.5, so a frame of 1/60 s moves alpha by about 0.033 and a full
  // fade takes some 30 frames. Testing the divisor first keeps a speed of 1, the default, from
  // dividing by zero. The clamp stops a long frame from overshooting, so the fade loops reach
  // exactly 0 or 1.
  float divisor = 1 - speed;
  float next = divisor > 0 ? alpha + direction * Time::deltaTime / divisor : (direction > 0 ? 1.0f : 0.0f);
  return std::clamp(next, 0.0f, 1.0f);
}
}  // namespace

AdManager* AdManager::Instance() {
  if (_instance) return _instance;
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  // Looking in the scene before creating keeps a laid-out ad object from being doubled. The result
  // is stored, so later calls skip the search; without a current scene nothing is stored and the
  // next call tries again.
  if (auto* found = scene->FindObjectOfType<AdManager>(true)) return _instance = found;
  return _instance = scene->CreateObject("AdManager")->AddComponent<AdManager>();
}

AdManager::~AdManager() {
  // Only the stored instance clears the pointer, so destroying a second AdManager leaves the first
  // one reachable.
  if (_instance == this) _instance = nullptr;
}

void AdManager::LoadLayoutFields(FieldReader& fields) {
  fields.Read("funcId", funcId);
  fields.Read("fadeInSpeed", fadeInSpeed);
  fields.Read("fadeOutSpeed", fadeOutSpeed);
}

void AdManager::Awake() {
  if (!_instance) _instance = this;
  if (auto settings = ServiceSettingData::Load()) baseUrl = settings->HOUSE_AD_URL;
  // Applied after the settings so that the override wins over HOUSE_AD_URL.
  if (!urlOverride.empty()) baseUrl = urlOverride;
  netManagerInstance = NetworkManager::getInstance();
  adImageGO = gameObject()->Find("AdCanvas/AdImage");
  adBGGO = gameObject()->Find("AdCanvas/AdBG");
  adImage = adImageGO ? adImageGO->GetComponent<Image>() : nullptr;
  adBG = adBGGO ? adBGGO->GetComponent<Image>() : nullptr;
  if (!adImage || !adBG) Log::Warning("AdManager: AdCanvas/AdImage or AdCanvas/AdBG with an Image is missing");
}

void AdManager::Start() { SetShown(false); }

void AdManager::Update() {
  if (netManagerInstance) netManagerInstance->update();
}

void AdManager::SendAdRequest() {
  NetworkManager::WWWParam param;
  param.baseUrl = baseUrl;
  param.funcId = funcId;
  param.regId = regId;
  param.pList.emplace_back("none", "none", NetworkManager::KeyValue::VALUE_TYPE_STRING);
  // The queue outlives this object; an answer arriving after its removal goes nowhere.
  Ref<AdManager> self(this);
  param.callback = [self](int errorID, const std::string& text) {
    if (AdManager* ad = self.get()) ad->AdRequestCompletedCallback(errorID, text);
  };
  Log::Info("### AdManager: in-house ad requested from " + baseUrl);
  // Set before the request is handed over, so a phase set by the callback cannot be overwritten
  // here.
  _phase = "requested";
  if (netManagerInstance) netManagerInstance->connect(std::move(param));
}

// Only an answer with both URLs returns early, after starting the ad. Every other path, including
// an errorID that matches no branch, falls through to the CloseKZAD at the end.
void AdManager::AdRequestCompletedCallback(int errorID, const std::string& responseText) {
  if (errorID == NetStatusID::TIME_OUT) {
    Log::Warning("AdRequestCompletedCallback: Connection time out!");
  } else if (errorID == NetStatusID::CONNECT) {
    if (responseText.empty())
      Log::Info("connecting.....");
    else
      Log::Warning("AdRequestCompletedCallback: Server error code =[" + Quoted(responseText) + "]");
  } else if (errorID == NetStatusID::SUCCESS && responseText.empty()) {
    // Tested ahead of the general success branch, so an empty body is reported as such and not as
    // a JSON failure.
    Log::Warning("AdRequestCompletedCallback: Empty response from server");
  } else if (errorID == NetStatusID::SUCCESS) {
    std::string why;
    std::optional<nlohmann::json> data = JSON::Parse(responseText, why);
    if (!data) {
      Log::Warning("AdRequestCompletedCallback: JSON Decode Failed text =[" + Quoted(responseText) + "]");
    } else if (!GetData(*data, "app_url", interstitialAdAppUrl)) {
      Log::Warning("AdRequestCompletedCallback app url not found");
      DumpLog(*data);
    } else if (!GetData(*data, "image_url", interstitialAdImageUrl)) {
      Log::Warning("AdRequestCompletedCallback image url not found");
      DumpLog(*data);
    } else {
      // The objects are activated before the download starts; the picture itself is set and faded
      // in later by ShowAd.
      SetShown(true);
      StartCoroutine(ShowAd());
      SendToKZAD("ShowKZAD");
      return;
    }
  }
  SendToKZAD("CloseKZAD");
}

Routine AdManager::ShowAd() {
  adClicked = false;
  _phase = "downloading";
  Log::Info("### AdManager: downloading the ad picture " + interstitialAdImageUrl);
  // A picture URL comes from a server's answer: it may name a web page, never a file.
  std::shared_ptr<HttpRequest> request =
      HttpRequest::Get(interstitialAdImageUrl, HttpOptions().AllowFile(false).Timeout(PICTURE_TIMEOUT));
  // The raw pointer stays valid during the wait because the coroutine's own shared_ptr keeps the
  // request alive until the reset below.
  HttpRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->isDone(); }};
  std::shared_ptr<Picture> picture = DecodePicture(*request);
  request.reset();
  if (!picture) {
    // Nothing to show: the ad goes away instead of covering the screen with an empty frame.
    SendToKZAD("CloseKZAD");
    co_return;
  }
  if (!adImage) co_return;
  PlacePicture(std::move(picture));
  FadeIn();
}

std::shared_ptr<Picture> AdManager::DecodePicture(const HttpRequest& request) {
  const std::string& url = request.url();
  if (request.failed()) {
    Log::Warning("AdManager: the ad picture could not be downloaded (" + request.error() + "): " + Quoted(url));
    return nullptr;
  }
  // A completed transfer can still carry an HTTP error page, so the status is checked apart from
  // failed() and before the body is taken for a picture.
  if (request.status() >= 400) {
    Log::Warning("AdManager: the ad picture could not be downloaded (HTTP " + std::to_string(request.status()) +
                 "): " + Quoted(url));
    return nullptr;
  }
  // Checked here, before decoding, so the warning names the ad and its address. Ad
  // servers send JPEG as often as PNG: both are taken, within the same limits.
  std::string refusal = PictureDecoder::Refusal(request.body(), request.body().size(), nullptr,
                                                PictureDecoder::Formats::PngOrJpeg);
  if (!refusal.empty()) {
    Log::Warning("AdManager: the ad picture is refused (" + refusal + "): " + Quoted(url));
    return nullptr;
  }
  return Picture::FromBytes(request.body().data(), request.body().size(), "house ad " + url.substr(0, 200), true);
}

void AdManager::PlacePicture(std::shared_ptr<Picture> picture) {
  // The sprite must be set first: both the native size and the pixel size read below come from it.
  adImage->SetSprite(Sprite::Of(std::move(picture), "house_ad"));
  adImage->SetNativeSize();
  GameObject* canvas = gameObject()->Find("AdCanvas");
  Vector2 area = canvas ? canvas->transform().sizeDelta : Vector2{750, 1334};
  if (adBG) adBG->transform().sizeDelta = area;
  // The picture keeps its pixel size; one larger than the canvas is shown whole, scaled down.
  Vector2 size = adImage->sprite()->pixelSize();
  // The 1.0 in the minimum means a picture is never enlarged. On a 750 x 1334 canvas a 1500 x 1334
  // picture gets min(1, 0.5, 1) = 0.5 and is shown at 750 x 667, while a 300 x 200 one stays at 1.
  float fit = std::min({1.0f, area.x / size.x, area.y / size.y});
  adImage->transform().localScale = {fit, fit, 1};
  PlaceCloseButton(size * fit, area, fit);
}

void AdManager::PlaceCloseButton(Vector2 shown, Vector2 area, float fit) {
  GameObject* close = adImageGO ? adImageGO->Find("btn_close") : nullptr;
  if (!close || fit <= 0) return;
  // Worked out on the canvas (origin at its centre, y up), then put into the picture's
  // scaled space: the button keeps its size and stays on the canvas whatever the picture.
  constexpr float margin = CLOSE_MARGIN;
  constexpr float side = CLOSE_SIZE;
  Vector2 half = shown * 0.5f;
  Vector2 centre;
  // The button goes inside only when the picture is at least 168 units both ways. A 600 x 800
  // picture puts its centre at (246, 346); a 100 x 100 one puts it outside, at (104, 104).
  if (shown.x >= 2 * side && shown.y >= 2 * side) {
    centre = {half.x - margin - side / 2, half.y - margin - side / 2};  // inside the picture's corner
  } else {
    centre = {half.x + margin + side / 2, half.y + margin + side / 2};  // beside a small picture
  }
  // The centre may come no nearer than 54 units to a canvas edge, which on a 750 x 1334 canvas
  // gives limits of 321 and 613. The clamp needs its bounds in order, so the canvas must measure
  // at least 108 units each way.
  float maxX = area.x / 2 - margin - side / 2, maxY = area.y / 2 - margin - side / 2;
  centre.x = std::clamp(centre.x, -maxX, maxX);
  centre.y = std::clamp(centre.y, -maxY, maxY);
  RectTransform& t = close->transform();
  t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
  t.sizeDelta = {side, side};
  // The parent picture is scaled by fit, so scale and position are divided by it. At fit 0.5 a
  // centre of (321, 279.5) becomes (642, 559) at scale 2, which lands back on the intended spot.
  t.localScale = {1 / fit, 1 / fit, 1};
  t.anchoredPosition = centre * (1 / fit);
}

void AdManager::FadeIn() { StartCoroutine(DoFadeIn()); }
void AdManager::FadeOut() { StartCoroutine(DoFadeOut()); }

Routine AdManager::DoFadeIn() {
  CanvasGroup* group = Group();
  if (!group) co_return;
  _phase = "fading_in";
  // Only a visible ad takes taps; while its picture downloads the screen below stays usable.
  group->blocksRaycasts = true;
  // A tap sets adClicked and ends the loop early, so the fade does not raise the alpha that
  // OpenAdUrl has just zeroed.
  while (group->alpha < 1 && !adClicked) {
    group->alpha = FadeStep(group->alpha, +1, fadeInSpeed);
    co_await WaitForFrame{};
  }
  co_await WaitForFrame{};
  // After a tap the phase is left as OpenAdUrl set it.
  if (!adClicked) _phase = "shown";
}

Routine AdManager::DoFadeOut() {
  CanvasGroup* group = Group();
  if (!group) co_return;
  // CloseAd has already set "closing" by the time this runs, and that phase must survive the fade.
  // The std::string makes this a comparison of text, not of pointers.
  if (std::string(_phase) != "closing") _phase = "fading_out";
  while (group->alpha > 0 && !adClicked) {
    group->alpha = FadeStep(group->alpha, -1, fadeOutSpeed);
    co_await WaitForFrame{};
  }
  SetShown(false);
  co_await WaitForFrame{};
}

void AdManager::OpenAdUrl() {
  // Set first so that a running fade stops at its next check.
  adClicked = true;
  Log::Info("### AdManager: the ad was tapped");
  UrlOpener::Open(interstitialAdAppUrl);
  if (CanvasGroup* group = Group()) group->alpha = 0;
  SetShown(false);
  SendToKZAD("CloseKZAD");
}

void AdManager::CloseAd() {
  if (!adImage) return;
  Log::Info("### AdManager: the ad was closed");
  // Sent before the fade starts, so DoFadeOut finds the phase at "closing" and keeps it.
  SendToKZAD("CloseKZAD");
  FadeOut();
}

bool AdManager::GetData(const nlohmann::json& data, const std::string& key, std::string& value) {
  return JsonUtility_KZ::GetData(data, key, value);
}

void AdManager::DumpLog(const nlohmann::json& data) { JsonUtility_KZ::DumpLog(data, ""); }

float AdManager::alpha() const {
  CanvasGroup* group = Group();
  return group ? group->alpha : 0.0f;
}

bool AdManager::visible() const {
  return adImageGO && adBGGO && adImageGO->activeInHierarchy() && adBGGO->activeInHierarchy();
}

CanvasGroup* AdManager::Group() const {
  // The search starts at the picture itself and climbs, so the nearest group wins. It returns null
  // without a picture or a group, and callers must check for that.
  for (GameObject* go = adImageGO; go; go = go->parent())
    if (auto* group = go->GetComponent<CanvasGroup>()) return group;
  return nullptr;
}

void AdManager::SetShown(bool shown) {
  if (adImageGO) adImageGO->SetActive(shown);
  if (adBGGO) adBGGO->SetActive(shown);
}

void AdManager::SendToKZAD(const std::string& message) {
  // The phase changes even when no receiver object is found in the scene.
  if (message == "CloseKZAD") _phase = "closing";
  Scene* s = scene();
  Messages::Send(s ? s->FindByName(KZAD_OBJECT, true) : nullptr, message);
}
