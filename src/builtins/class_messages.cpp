// The built-ins that run an inherited message action. They do not get the arguments that the
// catalogue declares: the compiler finds the action, and passes it and its offset before the
// message.
#include "builtins/families.h"
#include "language/interpreter/dispatch.h"

namespace parlotte {
namespace {

template <auto kSend>
Value SendToAction(BuiltinArguments arguments) {
  constexpr size_t kArgumentCount = 5;
  if (arguments.size() != kArgumentCount) ThrowDamagedData();
  const auto word = [&](size_t index) { return static_cast<uint16_t>(arguments[index].integer()); };
  const auto dword = [&](size_t index) {
    return static_cast<uint32_t>(arguments[index].integer());
  };
  return Value(kSend(HITEM{dword(0)}, word(1), word(2), word(3), dword(4)));
}

}  // namespace

BuiltinFamily ClassMessageBuiltins() {
  return {{BuiltinId::VexSendClassMessage, SendToAction<VexSendClassMessage>},
          {BuiltinId::VexSendClassMessageNamed, SendToAction<VexSendClassMessageNamed>}};
}

}  // namespace parlotte
