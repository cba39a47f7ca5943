#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/input/InputSettings.h"
#include "platform/input/ControlBindings.h"

namespace engine {

class DesktopInput;

/// The desktop's controls for the settings screen: reads and changes the bindings of the desktop
/// input and keeps them in the controls file (input.json) after every change.
class DesktopControls : public ControlBindings {
 public:
  /// `input` must outlive this (both live as long as the world).
  DesktopControls(DesktopInput& input, std::filesystem::path file);
  ~DesktopControls() override;
  DesktopControls(const DesktopControls&) = delete;
  DesktopControls& operator=(const DesktopControls&) = delete;

  /// The lowest and highest mouse sensitivity the settings offer (degrees per pixel).
  static constexpr float kMinSensitivity = 0.02f, kMaxSensitivity = 1.0f;

  std::vector<std::string> Actions() const override;
  std::string KeyNames(std::string_view action) const override;
  std::string PadNames(std::string_view action) const override;
  void Rebind(std::string_view action, bool pad) override;
  void CancelRebind() override;
  std::string waitingFor() const override { return waiting_; }
  float mouseSensitivity() const override;
  void SetMouseSensitivity(float degreesPerPixel) override;
  bool invertY() const override;
  void SetInvertY(bool invert) override;
  void ResetToDefaults() override;

 private:
  void Apply(InputSettings settings);
  const InputSettings::Binding* BindingOf(std::string_view action) const;

  DesktopInput& input_;
  std::filesystem::path file_;
  std::string waiting_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a capture may answer after this is gone
};

}  // namespace engine
