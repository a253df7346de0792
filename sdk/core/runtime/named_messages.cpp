/*
 * Finds an object by name and hands the message to its receivers in turn; an unknown name drops
 * the message.
 */
#include "sdk/core/runtime/named_messages.h"

#include "engine/scene/component.h"

namespace sdk {

void SendNamedMessage(std::string_view _objectName, std::string_view _method, const std::string& _text) {
  const engine::Ref<engine::Object> object = engine::Object::Find(_objectName);
  if (!object) return;
  for (const auto& receiver : object->GetComponents<INamedMessageReceiver>()) {
    if (receiver) receiver->ReceiveMessage(_method, _text);
  }
}

}  // namespace sdk
