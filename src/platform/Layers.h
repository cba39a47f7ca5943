#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The 32 object layers by name; physics masks are bit sets of layer numbers.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kPlayer = 8;
  static constexpr uint32_t kAll = 0xFFFFFFFFu;

  Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[kPlayer] = "Player";
  }
  /// Layer number of a name, or -1.
  int NameToLayer(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
      if (!names_[i].empty() && names_[i] == name) return i;
    return -1;
  }
  std::string_view LayerToName(int layer) const {
    return layer >= 0 && layer < kCount ? std::string_view(names_[layer]) : std::string_view();
  }
  bool Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    names_[layer] = std::move(name);
    return true;
  }
  /// Mask of the named layers; unknown names add nothing.
  template <class... Names>
  uint32_t GetMask(const Names&... names) const {
    uint32_t mask = 0;
    ((mask |= Bit(NameToLayer(names))), ...);
    return mask;
  }
  static uint32_t Bit(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
