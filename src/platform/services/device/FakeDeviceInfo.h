/*
 * Answers device queries from plain fields that setters overwrite, so a test can change a fact at
 * any point and the next query sees it. Until then it describes a machine with 4096 MB, 4
 * processors and a local network.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/services/device/DeviceInfo.h"

namespace engine {

/// A device whose every fact a test sets.
class FakeDeviceInfo : public DeviceInfo {
 public:
  int systemMemorySize() const override { return memory_; }
  int processorCount() const override { return processors_; }
  std::string operatingSystem() const override { return operatingSystem_; }

  void SetSystemMemorySize(int megabytes) { memory_ = megabytes; }
  void SetProcessorCount(int count) { processors_ = count; }
  void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }
  void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

 protected:
  // Callers get this through internetReachability, where the forced offline flag wins over the
  // value set here.
  NetworkReachability DeviceReachability() const override { return reachability_; }

 private:
  int memory_ = 4096;
  int processors_ = 4;
  std::string operatingSystem_ = "Test OS";
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
};

}  // namespace engine
