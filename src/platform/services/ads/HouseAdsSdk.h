#pragma once
#include <string>

#include "platform/services/ads/DeferredAdsSdk.h"

namespace engine {

/// What the interface draws while a house ad is on screen: a full-screen card with a countdown.
struct HouseAdCard {
  bool visible = false;
  double secondsLeft = 0;
  double duration = 0;
  std::string title;
  std::string text;
};

/// The default provider: a local "house ad" that needs no network and sends nothing anywhere.
/// A load is ready after a short delay; showing it puts the card up, counts down in unscaled
/// time, then grants the reward and closes.
class HouseAdsSdk : public DeferredAdsSdk {
 public:
  static constexpr const char* kAdapterName = "HouseAds";

  struct Options {
    double initializeSeconds = 0.1;
    double loadSeconds = 0.5;
    double countdownSeconds = 5;
    AdReward reward{"Reward", 1};
    std::string title = "Prankhouse";
    std::string text = "Thanks for playing! Your reward is on its way.";
  };

  explicit HouseAdsSdk(World& world) : HouseAdsSdk(world, Options{}) {}
  HouseAdsSdk(World& world, Options options);

  void Initialize(std::function<void(const AdapterStates&)> done) override;
  void LoadRewarded(const std::string& unitId) override;
  bool CanShow() const override { return loaded_ && !card_.visible; }
  void ShowRewarded() override;
  void DestroyRewarded() override { loaded_ = false; }

  /// Main thread; the interface reads it every frame.
  const HouseAdCard& card() const { return card_; }
  /// The card's close button: it goes away without the reward.
  void CloseCard();

 protected:
  void OnAdvance(double seconds) override;

 private:
  Options options_;
  bool loaded_ = false;
  HouseAdCard card_;
};

}  // namespace engine
