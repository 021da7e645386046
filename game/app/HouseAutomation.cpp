/*
 * Reports the in-house ad, share attempts, reminders, attribution events and opened links, and
 * adds commands that share a text, make coming shares fail or send an attribution event.
 * AddHouseState gathers the report from the live scene and the platform services, with
 * HouseAdJson, PictureRect and AttemptJson shaping the parts. The commands go through the game's
 * own managers where there is one, and throw when it does not exist.
 */
#include "game/app/HouseAutomation.h"

#include <stdexcept>

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/ReminderFile.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/SystemNotice.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiWalk.h"
#include "game/ads/AdManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ShareManager.h"

namespace {
nlohmann::json AttemptJson(const ShareSheet::Attempt& a) {
  // The link key is there in every entry, null without a link; error appears only on a failed
  // attempt.
  nlohmann::json j = {{"text", a.text}, {"link", nullptr}, {"ok", a.ok}};
  if (a.link) j["link"] = *a.link;
  if (!a.ok) j["error"] = a.error;
  return j;
}

// The ad picture's rectangle in reference coordinates (top-left corner, y down).
nlohmann::json PictureRect(const AdManager& ad) {
  UiNode n;
  Canvas* canvas = ad.adImageGO ? Canvas::RootOf(ad.adImageGO) : nullptr;
  // An ad without a picture object, or whose picture has no canvas or node, gets a zero rectangle,
  // so the rest of its state can still be reported.
  if (!canvas || !UiWalk::NodeOf(ad.adImageGO, n)) return {{"x", 0}, {"y", 0}, {"w", 0}, {"h", 0}};
  // Canvas y grows upward, so the top edge is yMax: a rectangle with y 100 and height 50 passes in
  // a corner at y 150.
  Vector2 tl = canvas->CanvasToReference({n.rect.x, n.rect.yMax()});
  return {{"x", tl.x}, {"y", tl.y}, {"w", n.rect.width}, {"h", n.rect.height}};
}

// The in-house interstitial as one entry of the ads list, shaped like the other formats'
// entries. Once removed, its object is gone.
nlohmann::json HouseAdJson() {
  Scene* scene = Scene::Current();
  AdManager* ad = scene ? scene->FindObjectOfType<AdManager>(true) : nullptr;
  // A removed ad still has loaded, visible, alpha and phase, so these can be read without a check;
  // slot, rect, position and the URLs are absent.
  if (!ad) return {{"format", "house"}, {"loaded", false}, {"visible", false}, {"alpha", 0}, {"phase", "removed"}};
  Vector3 at = ad->transform().localPosition();
  // Loaded means that the image has a sprite. An ad faded to alpha 0 counts as not visible even
  // when its own flag says otherwise.
  return {{"format", "house"},
          {"slot", ad->regId},
          {"loaded", ad->adImage && ad->adImage->sprite() != nullptr},
          {"visible", ad->visible() && ad->alpha() > 0},
          {"rect", PictureRect(*ad)},
          {"alpha", ad->alpha()},
          {"phase", ad->phase()},
          {"imageUrl", ad->interstitialAdImageUrl},
          {"appUrl", ad->interstitialAdAppUrl},
          {"position", {at.x, at.y}}};
}

void AddHouseState(nlohmann::json& s) {
  // Appended, so that the list the other ad formats report keeps its entries.
  if (!s.contains("ads") || !s["ads"].is_array()) s["ads"] = nlohmann::json::array();
  s["ads"].push_back(HouseAdJson());
  s["urlsOpened"] = UrlOpener::TakeOpened();

  nlohmann::json attempts = nlohmann::json::array();
  for (auto& a : ShareSheet::TakeAttempts()) attempts.push_back(AttemptJson(a));
  auto last = ShareSheet::LastShared();
  SystemNotice* notice = SystemNotice::Current();
  // Without a last share, "last" is null; without a notice object, "showing" is false and "text"
  // empty.
  s["share"] = {{"last", last ? AttemptJson(*last) : nlohmann::json()},
                {"attempts", attempts},
                {"notice", {{"showing", notice && notice->showing()}, {"text", notice ? notice->text() : ""}}}};

  nlohmann::json reminders = nlohmann::json::array();
  for (auto& r : ReminderFile::Pending())
    reminders.push_back({{"delay", r.delay}, {"title", r.title}, {"message", r.message}, {"fireAt", r.fireAt}});
  s["reminders"] = reminders;
  s["attribution"] = {{"events", Attribution::TakeRecent()}, {"connects", Attribution::connectCount()}};
}
}  // namespace

void RegisterHouseAutomation(AutomationDriver& driver) {
  driver.AddStateProvider(AddHouseState);
  driver.AddCommand("share", [](const nlohmann::json& c) -> nlohmann::json {
    auto* share = ShareManager::Instance();
    if (!share) throw std::runtime_error("no ShareManager");
    // A missing message becomes null and is then treated like an explicit one. The const reference
    // keeps the temporary alive to the end of the lambda.
    const nlohmann::json& message = c.contains("message") ? c["message"] : nlohmann::json();
    if (!message.is_null() && !message.is_string()) throw std::invalid_argument("message must be a string or null");
    // Null reaches Share as nullopt, but an empty string as a present, empty text, so the two stay
    // distinct.
    share->Share(message.is_null() ? std::nullopt : std::optional<std::string>(message.get<std::string>()));
    return nlohmann::json::object();
  });
  driver.AddCommand("share_fail", [](const nlohmann::json& c) -> nlohmann::json {
    ShareSheet::FailNext(c.at("times").get<int>());
    return nlohmann::json::object();
  });
  driver.AddCommand("attribution", [](const nlohmann::json& c) -> nlohmann::json {
    auto* attribution = AttributionManager::Instance();
    if (!attribution) throw std::runtime_error("no AttributionManager");
    attribution->SendAttributionEvent(c.at("level").get<int>());
    return nlohmann::json::object();
  });
}
