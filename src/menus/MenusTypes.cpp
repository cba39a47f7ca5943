/*
 * Ties the menu component classes to the string names they are registered under, in a single
 * function that takes the registry from its caller and keeps no state.
 */
#include "menus/MenusTypes.h"

#include "menus/CameraSwitch.h"
#include "menus/DesktopOptionsPanel.h"
#include "menus/EnemyAIMenu.h"
#include "menus/KeyBindingsPanel.h"
#include "menus/FirstSceneLoader.h"
#include "menus/GenericMiniMessage.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionData.h"
#include "menus/LevelSelectionIcon.h"
#include "menus/LoadingScreen.h"
#include "menus/MainMenu.h"
#include "menus/Settings.h"
#include "menus/Subtitles.h"
#include "menus/TextTypeWritingEffect.h"
#include "platform/TypeRegistry.h"

namespace game {

// The string is the key and the template argument the class, so the two must be changed together:
// renaming a class leaves its old key in force until the string is edited too. A new menu
// component needs its include above and one line here.
void RegisterMenusTypes(engine::TypeRegistry& registry) {
  registry.Register<FirstSceneLoader>("FirstSceneLoader");
  registry.Register<LoadingScreen>("LoadingScreen");
  registry.Register<GenericMiniMessage>("GenericMiniMessage");
  registry.Register<MainMenu>("MainMenu");
  registry.Register<CameraSwitch>("CameraSwitch");
  registry.Register<EnemyAIMenu>("EnemyAIMenu");
  registry.Register<TextTypeWritingEffect>("TextTypeWritingEffect");
  registry.Register<LevelSelection>("LevelSelection");
  registry.Register<LevelSelectionIcon>("LevelSelectionIcon");
  registry.Register<LevelSelectionData>("LevelSelectionData");
  registry.Register<Settings>("Settings");
  registry.Register<Subtitles>("Subtitles");
  registry.Register<DesktopOptionsPanel>("DesktopOptionsPanel");
  registry.Register<KeyBindingsPanel>("KeyBindingsPanel");
}

}  // namespace game
