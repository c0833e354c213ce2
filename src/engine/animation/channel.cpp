/*
 * Handles animated values as four floats, whatever type they have in content or in a component.
 * Content is read into a Vec4, a curve interpolates between such values, and an animated field
 * converts them to and from its registered type. A curve needs its keys first, then Finish for the
 * slopes, then Evaluate. Timed calls work beside this: they look up a component's method by name
 * and invoke it with an argument read from content.
 */
#include "engine/animation/channel.h"

#include "engine/reflect/json.h"

namespace hg {

void ChannelCurve::AddKey(float time, Vec4 value) {
  // Keeps the keys sorted with no two at one time. The searches rely on the order, and the
  // divisions by time differences on the uniqueness.
  const auto place = std::ranges::lower_bound(_keys, time, {}, &Key::time);
  if (place != _keys.end() && place->time == time) {
    place->value = value;
  } else {
    _keys.insert(place, {time, value});
  }
}

void ChannelCurve::Finish(float period) {
  if (period > 0 && _keys.size() > 1) {
    // Two laps on either side give the keys at the seam their true neighbours.
    const std::vector<Key> lap = _keys;
    // With period 1, keys at 0 and 0.5 gain copies from -2 to 2.5. The loop reads a copy of the
    // lap because AddKey changes the list.
    for (const float shift : {-2 * period, -period, period, 2 * period}) {
      for (const Key& key : lap) {
        AddKey(key.time + shift, key.value);
      }
    }
  }
  // The first and last keys have a neighbour on one side only and keep slope 0.
  for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
    Key& key = _keys[i];
    const Vec4 in = (key.value - _keys[i - 1].value) / (key.time - _keys[i - 1].time);
    const Vec4 out = (_keys[i + 1].value - key.value) / (_keys[i + 1].time - key.time);
    for (int c = 0; c < 4; ++c) {
      // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Where the direction
      // turns or a side is flat the slope is 0, so a peak stays at its key.
      key.slope[c] = in[c] * out[c] > 0 ? 2 * in[c] * out[c] / (in[c] + out[c]) : 0;
    }
  }
}

Vec4 ChannelCurve::Evaluate(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  // Outside its keys the curve holds the nearest key's value; without keys it is 0.
  if (next == _keys.begin()) {
    return _keys.empty() ? Vec4(0) : next->value;
  }
  const Key& from = *(next - 1);
  if (next == _keys.end()) {
    return from.value;
  }
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  // A cubic Hermite segment. With both slopes 0, going from 0 to 10 gives 1.5625 at a quarter of
  // the span and 5 halfway.
  return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
         (from.slope * u - next->slope * t) * (span * t * u);
}

Vec4 ReadChannelValue(const Value& value) {
  if (value.IsNumber()) {
    return Vec4(value.AsFloat());
  }
  if (value.IsBool()) {
    return Vec4(value.AsBool() ? 1 : 0);
  }
  if (!value.IsList()) {
    return FromValue<Color>(value, Reader::Source::Content).ToVec4();
  }
  if (value.Items().size() > 4) {
    value.Fail("An animated value has at most four numbers.");
  }
  // Numbers left out become 0 and the fourth 1, so a colour of three numbers is opaque: a list of
  // 1 and 2 gives (1, 2, 0, 1).
  Vec4 numbers(0, 0, 0, 1);
  int index = 0;
  for (const Value& item : value.Items()) {
    numbers[index++] = item.AsFloat();
  }
  return numbers;
}

AnimatedField::AnimatedField(const GameObject& root, std::string_view address) {
  const std::size_t colon = address.find(':');
  const bool onRoot = colon == std::string_view::npos;
  const GameObject* object = onRoot ? &root : root.FindDescendant(address.substr(0, colon)).Get();
  const std::string_view member = onRoot ? address : address.substr(colon + 1);
  const std::size_t dot = member.find('.');
  const TypeInfo* type = TypeInfo::Find(member.substr(0, dot));
  // Without a dot, dot + 1 would wrap to 0 and the whole text would pass for a field name.
  if (object && type && dot != std::string_view::npos) {
    _component = object->GetComponent(*type);
  }
  if (_component) {
    _field = InstanceOf(*_component).Field(member.substr(dot + 1));
  }
  // Get and Set take whatever is not one of the first four types for a Color, so a type added here
  // needs a branch in both.
  const bool animatable = _field && (_field.Is<float>() || _field.Is<bool>() || _field.Is<Vec2>() ||
                                     _field.Is<Vec3>() || _field.Is<Color>());
  if (!animatable) {
    Fail("\"{}\" has no field \"{}\" that can be animated.", root.Path(), address);
  }
}

Vec4 AnimatedField::Get() const {
  if (!_component) {
    return Vec4(0);
  }
  if (_field.Is<float>()) {
    return Vec4(_field.Get<float>());
  }
  if (_field.Is<bool>()) {
    return Vec4(_field.Get<bool>() ? 1 : 0);
  }
  if (_field.Is<Vec2>()) {
    return {_field.Get<Vec2>(), 0, 0};
  }
  return _field.Is<Vec3>() ? Vec4(_field.Get<Vec3>(), 0) : _field.Get<Color>().ToVec4();
}

void AnimatedField::Set(Vec4 value) const {
  if (!_component) {
    return;
  }
  if (_field.Is<float>()) {
    _field.Set(value.x);
  } else if (_field.Is<bool>()) {
    // An interpolated truth value switches once it passes the halfway point.
    _field.Set(value.x > 0.5f);
  } else if (_field.Is<Vec2>()) {
    _field.Set(Vec2(value));
  } else if (_field.Is<Vec3>()) {
    _field.Set(Vec3(value));
  } else {
    _field.Set(Color{value.x, value.y, value.z, value.w});
  }
}

void TimedCall::Describe(Type<TimedCall>& type) {
  type.Field("time", &TimedCall::time).Field("call", &TimedCall::call).Field("argument", &TimedCall::argument);
}

void TimedCall::SendTo(const GameObject& object) const {
  for (const std::shared_ptr<Component>& component : object.Components()) {
    const MethodRef found = InstanceOf(*component).Method(call);
    // A method of the right name with the wrong number of parameters is passed over, and the
    // search goes on.
    if (!found || found.method->parameters.size() != (argument.IsNull() ? 0 : 1)) {
      continue;
    }
    Guarded([&] {
      std::shared_ptr<void> value;
      if (!argument.IsNull()) {
        const ValueType& parameter = *found.method->parameters.front();
        value = parameter.create();
        detail::ReadDocument(parameter, value.get(), argument, Reader::Source::Content);
      }
      const void* arguments[] = {value.get(), nullptr};
      found.Invoke(arguments);
    });
    // The first match ends the search, even if its guarded call failed.
    return;
  }
  LogError("No component of \"{}\" answers to \"{}\".", object.Path(), call);
}

}  // namespace hg
