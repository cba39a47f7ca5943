/*
 * Turns ad callbacks into text lines that tests can compare. Callbacks() builds handlers that all
 * end in Add, which stores the line and the id of the calling thread under one mutex, so handlers
 * may run on different threads. Lines() and Threads() return copies taken under that same mutex.
 */
#pragma once
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ads/AdsSdk.h"

namespace engine::ads_testing {

/// Writes down every ad callback as a line, with the thread it ran on.
class AdRecorder {
 public:
  // The handlers capture this, so the recorder must outlive every copy of the returned struct.
  RewardedAdCallbacks Callbacks() {
    RewardedAdCallbacks c;
    c.onLoaded = [this](const std::string&) { Add("loaded"); };
    c.onLoadFailed = [this](const AdError& e) { Add("load failed " + std::to_string(e.code)); };
    c.onOpened = [this] { Add("opened"); };
    c.onClosed = [this] { Add("closed"); };
    c.onFailedToShow = [this](const AdError& e) { Add("failed to show " + std::to_string(e.code)); };
    c.onRewarded = [this](const AdReward& r) { Add("rewarded " + r.type + " " + std::to_string(static_cast<int>(r.amount))); };
    c.onPaid = [this](const AdPaidValue& v) {
      Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " + std::string(EnumName(v.precision)));
    };
    return c;
  }

  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }
  void Add(std::string line) {
    // One lock covers both pushes, so entry i of lines_ and entry i of threads_ belong to the same
    // call.
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    threads_.push_back(std::this_thread::get_id());
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
};

}  // namespace engine::ads_testing
