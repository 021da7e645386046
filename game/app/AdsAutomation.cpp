/*
 * Gives the automation driver one state provider and two commands for ads. The provider copies the
 * registry's views and notifications, the set-up log and the wanted banner visibility into the
 * state. The "ads" command edits the sandbox settings of one format, and "ad_call" runs an
 * operation through GameManager, MaxAdManager or RectangleAds. An unknown format or operation is
 * reported by an exception.
 */
#include "game/app/AdsAutomation.h"

#include <climits>
#include <stdexcept>

#include "engine/ads/AdRegistry.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandArgs.h"
#include "game/ads/AdSlotSetUpLog.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/core/GameManager.h"

namespace {
nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}}; }
}  // namespace

void RegisterAdsAutomation(AutomationDriver& driver) {
  driver.AddStateProvider([](nlohmann::json& s) {
    nlohmann::json views = nlohmann::json::array();
    for (const AdViewInfo& v : AdRegistry::Views())
      views.push_back({{"format", v.format},
                       {"slot", v.slot},
                       {"loaded", v.loaded},
                       {"visible", v.visible},
                       {"rect", RectJson(v.rect)}});
    s["ads"] = views;
    nlohmann::json events = nlohmann::json::array();
    for (const AdNotification& n : AdRegistry::TakeNotifications())
      events.push_back({{"format", n.format}, {"slot", n.slot}, {"event", n.event}, {"detail", n.detail}});
    s["adEvents"] = events;
    // A manager that sets up again, as a bottom rectangle slot does 3 s after a failed load, does
    // not appear twice, because the log keeps the first entry of a name.
    s["adSlotsSetUp"] = AdSlotSetUpLog();
    // Without an ad manager the key is left out, so a reader must tell "absent" from false.
    if (auto* max = MaxAdManager::InstanceOrNull()) s["ShownBanner"] = max->ShownBanner;
  });
  driver.AddCommand("ads", [](const nlohmann::json& c) -> nlohmann::json {
    std::string format = c.at("format").get<std::string>();
    if (!SandboxSettings::IsFormat(format)) throw std::invalid_argument("unknown ad format " + format);
    // Editing starts from a copy of the current settings, so a field the command omits keeps its
    // value. The copy is stored only by Set below: an exception before that leaves the format as
    // it was.
    SandboxBehaviour b = SandboxSettings::For(format);
    if (c.contains("fill")) b.fill = c.at("fill").get<bool>();
    b.latency = static_cast<float>(CommandArgs::Number(c, "latency", 0, 3600, b.latency));
    if (c.contains("failDisplay")) b.failDisplay = c.at("failDisplay").get<bool>();
    if (c.contains("refresh")) {
      if (!SandboxSettings::Refreshes(format)) throw std::invalid_argument(format + " does not refresh");
      b.refresh = static_cast<float>(CommandArgs::Number(c, "refresh", 0, 3600, b.refresh));
    }
    // One value serves the whole sandbox, whichever format the command names, and the answer does
    // not repeat it.
    SandboxSettings::rewardedSeconds =
        static_cast<float>(CommandArgs::Number(c, "rewardSeconds", 0, 3600, SandboxSettings::rewardedSeconds));
    SandboxSettings::Set(format, b);
    nlohmann::json answer = {{"format", format}, {"fill", b.fill}, {"latency", b.latency}, {"failDisplay", b.failDisplay}};
    if (SandboxSettings::Refreshes(format)) answer["refresh"] = b.refresh;
    return answer;
  });
  driver.AddCommand("ad_call", [](const nlohmann::json& c) -> nlohmann::json {
    // The ad operations the screens call, for testers to trigger before the screens exist.
    std::string op = c.at("op").get<std::string>();
    auto* gm = GameManager::Instance();
    auto* max = MaxAdManager::Instance();
    if (!gm || !max) throw std::runtime_error("no GameManager or MaxAdManager");
    if (op == "ShowBanner") gm->ShowBanner();
    else if (op == "HideBanner") max->HideBanner();
    else if (op == "ShowInterstitial") max->ShowInterstitial();
    else if (op == "ShowRewardedAd") {
      // The status must be in place before the video starts, since the ad manager picks the reward
      // by it. Without "rewardStatus" the current one stays.
      gm->RewardStatus = CommandArgs::Int(c, "rewardStatus", INT_MIN, INT_MAX, gm->RewardStatus);
      max->ShowRewardedAd();
    } else if (op == "ShowRectangle" || op == "ShowTrapRectangle") {
      bool trap = op == "ShowTrapRectangle";
      // With "slot" that slot is shown without a draw; without it, as the screens do.
      if (c.contains("slot")) {
        // Slots 0 to 4 are the rectangle managers and 5 is the second network. This path leaves
        // CurrentRectangle and CurrentTrapRectangle unchanged, as only a draw records them.
        int slot = CommandArgs::Int(c, "slot", 0, 5);
        RectangleAds::ShowSlot(slot, trap);
        return {{"slot", slot}};
      }
      return {{"slot", trap ? RectangleAds::ShowDrawnTrapRectangle() : RectangleAds::ShowDrawnRectangle()}};
    }
    else if (op == "HideRectangle") gm->HideRectangle();
    else if (op == "HideTrapRectangle") gm->HideTrapRectangle();
    else throw std::invalid_argument("unknown op " + op);
    return nlohmann::json::object();
  });
}
