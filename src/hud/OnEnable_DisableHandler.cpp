/*
 * Hands two authored lists of calls, one per event, to engine::InvokeAll together with the field's
 * own name, the same name each list is described under.
 */
#include "hud/OnEnable_DisableHandler.h"

namespace game {

void OnEnable_DisableHandler::Describe(engine::TypeBuilder<OnEnable_DisableHandler>& t) {
  t.Field("onEnableActions", &OnEnable_DisableHandler::onEnableActions)
      .Field("onDisableActions", &OnEnable_DisableHandler::onDisableActions);
}

void OnEnable_DisableHandler::OnEnable() { engine::InvokeAll(onEnableActions, "onEnableActions"); }

void OnEnable_DisableHandler::OnDisable() { engine::InvokeAll(onDisableActions, "onDisableActions"); }

}  // namespace game
