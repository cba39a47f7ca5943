#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Describe.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace engine {

/// An operation bound to a widget event in content: "call `operation` of the `component` on
/// `target`", e.g. {"target": "Store", "component": "InGameStorePurchases",
/// "operation": "UserClickedOnPurchase"}. Operations are those a type declares by name.
struct UiCall {
  Ref<GameObject> target;
  /// Content name of the component type; empty: the first component that has the operation.
  std::string component;
  std::string operation;

  static void Describe(TypeBuilder<UiCall>& t) {
    t.Field("target", &UiCall::target).Field("component", &UiCall::component).Field("operation", &UiCall::operation);
  }

  /// Calls it; a missing target, component or operation is logged and skipped. False then.
  bool Invoke(std::string_view source) const;
};

/// Calls each in order.
void InvokeAll(const std::vector<UiCall>& calls, std::string_view source);

}  // namespace engine
