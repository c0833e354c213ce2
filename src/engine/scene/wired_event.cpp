/*
 * Reads the calls that content wires to an event, and runs them when the event is raised. ReadCall
 * splits a call into target and method, lets ResolveReceiver find the object through the
 * TreeBuilder, and checks the method's parameters, so that a wrong wiring fails at loading and not
 * when the event is raised. CopyFrom then fits the calls to a copied tree.
 */
#include "engine/scene/wired_event.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/tree_builder.h"

namespace hg {
namespace {

// The first of the object's components that has the method, or else the object itself if it does.
Object* FindReceiver(GameObject& object, std::string_view method) {
  for (const std::shared_ptr<Component>& component : object.Components()) {
    if (InstanceOf(*component).Method(method)) {
      return component.get();
    }
  }
  return InstanceOf(object).Method(method) ? &object : nullptr;
}

Object* ResolveReceiver(ValueRef call, const std::string& target, const std::string& method, TreeBuilder& builder) {
  Object* receiver = nullptr;
  // Without a target the search climbs from the object that owns the event's component to the
  // root, and stops at the first object with a receiver.
  if (target.empty()) {
    for (GameObject* object = &builder.CurrentObject(); object && !receiver; object = object->Parent()) {
      receiver = FindReceiver(*object, method);
    }
  } else {
    Value reference(target);
    // The reference is a new value made from part of the call, so it needs the call's location for
    // its errors.
    reference.SetLocation(call.Location());
    receiver = static_cast<Object*>(builder.Resolve(reference, TypeOf<Object>()));
    if (auto* object = dynamic_cast<GameObject*>(receiver)) {
      receiver = FindReceiver(*object, method);
    }
  }
  // A target may also name a component directly, which has not been through FindReceiver, so the
  // method is checked here for both ways.
  if (!receiver || !InstanceOf(*receiver).Method(method)) {
    const std::string where = target.empty() ? builder.CurrentObject().Path() : target;
    call.Fail(fmt::format("no method \"{}\" is found for \"{}\"", method, where));
  }
  return receiver;
}

}  // namespace

WiredCalls::Call WiredCalls::ReadCall(ValueRef value, Reader& reader, Signature signature) {
  auto* builder = dynamic_cast<TreeBuilder*>(&reader);
  if (!builder) {
    value.Fail("calls can only be wired in scenes and templates");
  }
  Call call;
  std::string target;
  if (value.IsText()) {
    // The last dot divides: "Details.Show" gives the target "Details" and the method "Show". With
    // no dot, npos plus 1 wraps to 0, so all of "Hide" is the method.
    const std::size_t dot = value.AsText().rfind('.');
    target = dot == std::string::npos ? "" : std::string(value.AsText().substr(0, dot));
    call.method = value.AsText().substr(dot + 1);
  } else {
    target = value.Find("target") ? std::string(value.At("target").AsText()) : "";
    call.method = value.At("method").AsText();
  }
  call.target = ResolveReceiver(value, target, call.method, *builder);

  const auto& parameters = InstanceOf(*call.target).Method(call.method).method->parameters;
  if (const std::optional<ValueRef> argument = value.Find("argument")) {
    if (parameters.size() != 1) {
      value.Fail(fmt::format("\"{}\" does not take one argument", call.method));
    }
    call.argumentType = parameters[0];
    call.argument = call.argumentType->create();
    call.argumentType->read(call.argument.get(), *argument, reader);
    return call;
  }
  const auto sameType = [](const ValueType* parameter, const std::type_info* given) { return parameter->id == *given; };
  // A method without parameters fits any event. Otherwise the types must equal the event's in
  // number, order and exact type, because Invoke hands over untyped pointers without converting
  // them.
  if (!parameters.empty() && !std::ranges::equal(parameters, signature, sameType)) {
    value.Fail(fmt::format("\"{}\" needs an argument", call.method));
  }
  return call;
}

void WiredCalls::Read(ValueRef value, Reader& reader, Signature signature) {
  _calls.clear();
  if (!value.IsList() && !value.IsNull()) {
    _calls.push_back(ReadCall(value, reader, signature));
    return;
  }
  for (const ValueRef call : detail::ListItems(value)) {
    _calls.push_back(ReadCall(call, reader, signature));
  }
}

void WiredCalls::CopyFrom(const WiredCalls& source, Copier& copier) {
  _calls = source._calls;
  for (Call& call : _calls) {
    // Targets inside the copied tree move to their copies; those outside it stay shared with the
    // source.
    if (Object* copy = copier.CopyOf(call.target)) {
      call.target = copy;
    }
    if (const std::shared_ptr<void> original = call.argument) {
      // Copying the list shared the argument's pointer with the source, so the copy gets an
      // argument of its own.
      call.argument = call.argumentType->create();
      call.argumentType->copy(call.argument.get(), original.get(), copier);
    }
  }
}

void WiredCalls::Invoke(const void* const* eventArguments) const {
  // A copy, since a call may end the life of the event.
  for (const Call& call : std::vector(_calls)) {
    // Tested just before each call, since an earlier call in the list may have ended this target.
    if (call.target) {
      const void* own[] = {call.argument.get()};
      Guarded([&] { InstanceOf(*call.target).Method(call.method).Invoke(call.argument ? own : eventArguments); });
    }
  }
}

}  // namespace hg
