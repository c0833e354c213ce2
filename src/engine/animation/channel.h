#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"
#include "engine/scene/component.h"

namespace hg {

// Up to four numbers keyed over time. It passes smoothly through its keys and never overshoots them.
class ChannelCurve {
 public:
  void AddKey(float time, Vec4 value);
  // Call once all keys are added. With a period, the curve runs on from its last key into its first.
  void Finish(float period = 0);

  bool IsEmpty() const { return _keys.empty(); }
  Vec4 Evaluate(float time) const;

 private:
  struct Key {
    float time;
    Vec4 value;
    Vec4 slope{0};
  };

  std::vector<Key> _keys;
};

// A number, truth value, vector or colour from content, as the four numbers that channels carry.
Vec4 ReadChannelValue(const Value& value);

// A registered field of type float, bool, Vec2, Vec3 or Color, seen as four numbers.
class AnimatedField {
 public:
  AnimatedField() = default;
  // "Component.field" on the root, or "Child:Component.field". A field that is not there is an Error.
  AnimatedField(const GameObject& root, std::string_view address);

  Vec4 Get() const;
  void Set(Vec4 value) const;

 private:
  Handle<Component> _component;
  FieldRef _field;
};

// A method that a clip or a timeline calls by name when it passes `time`.
struct TimedCall {
  static void Describe(Type<TimedCall>& type);

  // Calls the first of the object's components that has the method; logs an error when none does.
  void SendTo(const GameObject& object) const;

  float time = 0;
  std::string call;
  Value argument;
};

}  // namespace hg
