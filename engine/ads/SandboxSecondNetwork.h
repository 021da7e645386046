#pragma once
#include <memory>
#include <string>

#include "engine/ads/AdRegistry.h"
#include "engine/ads/SecondNetworkSdk.h"
#include "engine/ads/TestCreative.h"

// The second network of the sandbox: one rectangle view placed by the settings'
// placement and margins, drawn once an ad is in and while it is shown. Initialise and
// load take the "network2" latency; the answer goes to the receiver object as
// "ADGReceiveAd", "ADGFailedToReceiveAd" (no fill) or "ADGNeedConnection" (offline).
class SandboxSecondNetwork : public SecondNetworkSdk, public AdView {
 public:
  ~SandboxSecondNetwork() override;

  void SetSettings(const SecondNetworkSettings& settings) override;
  void SetIosEasyPositioning(bool on) override;
  void Initialize() override;
  void Show() override;
  void Hide() override;
  void Load() override;
  void ChangePosition(const std::string& horizontal, const std::string& vertical) override;
  AdViewInfo Describe() const override;

 private:
  void Request();
  void Send(const std::string& method, const std::string& message);
  void Refresh();
  CreativePlacement Placement() const;

  SecondNetworkSettings _settings;
  bool _listed = false;
  bool _visible = true;
  bool _hasAd = false;
  int _generation = 0;
  std::unique_ptr<TestCreative> _creative;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
