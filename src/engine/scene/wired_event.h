#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/codec.h"

namespace hg {

// The calls that content wires to an event, in order:
//   onClick: Hide                            the nearest component, here or above, with that method
//   onClick: [Details.Show, {target: Hint, method: SetActive, argument: false}]
// A method with parameters and no `argument` receives the event's own.
class WiredCalls {
 public:
  using Signature = std::span<const std::type_info* const>;

  bool IsEmpty() const { return _calls.empty(); }
  void Invoke(const void* const* eventArguments) const;
  void Read(ValueRef value, Reader& reader, Signature signature);
  void CopyFrom(const WiredCalls& source, Copier& copier);

 private:
  struct Call {
    Handle<Object> target;
    std::string method;
    const ValueType* argumentType = nullptr;
    std::shared_ptr<void> argument;
  };

  static Call ReadCall(ValueRef value, Reader& reader, Signature signature);

  std::vector<Call> _calls;
};

// An event that can be a field. Raising it runs the calls from content first, then the subscribers.
template <class... Args>
class WiredEvent : public Event<Args...> {
 public:
  void Raise(Args... args) const {
    const void* arguments[] = {std::addressof(args)..., nullptr};
    const Lifeline self = _presence.Life();
    calls.Invoke(arguments);
    if (self.IsAlive()) {
      this->Deliver(arguments);
    }
  }

  WiredCalls calls;

 private:
  Object _presence;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
  static std::string Name() { return "Event"; }
  static void Read(WiredEvent<Args...>& target, ValueRef value, Reader& reader) {
    const std::type_info* const signature[] = {&typeid(Args)..., nullptr};
    target.calls.Read(value, reader, {signature, sizeof...(Args)});
  }
  static void Write(const WiredEvent<Args...>&, Writer& writer) { writer.Null(); }
  static void Copy(WiredEvent<Args...>& target, const WiredEvent<Args...>& source, Copier& copier) {
    target.calls.CopyFrom(source.calls, copier);
  }
  static bool IsZero(const WiredEvent<Args...>&) { return true; }
};

}  // namespace hg
