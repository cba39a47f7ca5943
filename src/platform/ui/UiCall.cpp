/*
 * Finds a component's operation by name when the call is made and runs it, so bad content shows up
 * as a logged warning at that moment, not at load.
 */
#include "platform/ui/UiCall.h"

#include "platform/Log.h"

namespace engine {

bool UiCall::Invoke(std::string_view source) const {
  GameObject* object = target.Get();
  if (!object) {
    Log::Warning("ui", source, ": the object of the call to '", operation, "' is missing");
    return false;
  }
  for (Component* c : object->GetComponents<Component>()) {
    if (!component.empty() && c->type().name != component) continue;
    // A component without the operation doesn't end the search, so a later one, even of the same
    // type, can still match.
    if (const OperationInfo* op = c->type().FindOperation(operation)) {
      op->call(*c);
      return true;
    }
  }
  Log::Warning("ui", source, ": '", object->name(), "' has no ", component.empty() ? "component" : component,
               " with the operation '", operation, "'");
  return false;
}

void InvokeAll(const std::vector<UiCall>& calls, std::string_view source) {
  // The result is ignored, so one broken call doesn't stop those after it.
  for (const UiCall& call : calls) call.Invoke(source);
}

}  // namespace engine
