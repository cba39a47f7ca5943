#pragma once
#include <string_view>

namespace game {

/// What the sound manager reads of the settings screen: the name of its `currentPanel`
/// ("None", "Controls", "Scientist", "Graphics", "Sound", "Others"). The settings screen's component
/// implements it; with no settings screen in the world the panel reads "None".
class ISettingsPanel {
 public:
  virtual ~ISettingsPanel() = default;
  virtual std::string_view CurrentPanelName() const = 0;
};

}  // namespace game
