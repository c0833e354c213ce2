/*
 * Ties a callback to one quest signal. StartWorker keeps the callback, stores the two ids through
 * Subscribe and registers the worker itself with QuestSignalManager; a Notify call then runs the
 * callback until StopWorker unsubscribes. The base class holds what does not depend on the
 * payload, while SignalWorker adds the callback in two forms, with and without a value.
 * SignalWrapper gathers workers for several payload types beside the values expected of them.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/graph/blackboard.h"
#include "engine/scene/game_object.h"
#include "game/core/quest_signals.h"

namespace hg {

// The subscription of a SignalWorker.
template <class Listener>
class SignalWorkerBase : public Object, public Listener {
 public:
  std::string GetSignalGroup() const override { return _groupId; }
  std::string GetSignalId() const override { return _signal; }
  void StopWorker() { QuestSignalManager::GetInstance().UnsubscribeSignal(this); }

 protected:
  void Subscribe(std::string groupId, std::string signal) {
    // The ids must be in place before the manager receives this listener, since GetSignalGroup and
    // GetSignalId answer from them.
    _groupId = std::move(groupId);
    _signal = std::move(signal);
    QuestSignalManager::GetInstance().SubscribeSignal(this);
  }

 private:
  std::string _groupId;
  std::string _signal;
};

// Lets a task listen for one quest signal that carries a T, or none.
template <class T = void>
class SignalWorker final : public SignalWorkerBase<ITypedSignalListener<T>> {
 public:
  void StartWorker(std::string groupId, std::string signal, std::function<void(const T&)> signalReceived) {
    // Stored before subscribing, so that a signal arriving at once finds it; calling an empty
    // std::function would throw.
    _signalReceived = std::move(signalReceived);
    // The base depends on T, so without this-> the compiler would not look for Subscribe there.
    this->Subscribe(std::move(groupId), std::move(signal));
  }
  using ITypedSignalListener<T>::Notify;
  void Notify(const T& value) override { _signalReceived(value); }

 private:
  std::function<void(const T&)> _signalReceived;
};

// A reference to void cannot be formed, so the signal without a value needs its own callback type
// and Notify.
template <>
class SignalWorker<void> final : public SignalWorkerBase<ISignalListener> {
 public:
  void StartWorker(std::string groupId, std::string signal, std::function<void()> signalReceived) {
    _signalReceived = std::move(signalReceived);
    Subscribe(std::move(groupId), std::move(signal));
  }
  void Notify() override { _signalReceived(); }

 private:
  std::function<void()> _signalReceived;
};

using StringSignalWorker = SignalWorker<std::string>;
using FloatSignalWorker = SignalWorker<float>;

// No task uses the rest yet.
using IntSignalWorker = SignalWorker<int>;
using BoolSignalWorker = SignalWorker<bool>;
using DateTimeSignalWorker = SignalWorker<DateTime>;
using Vector2SignalWorker = SignalWorker<Vec2>;
using Vector3SignalWorker = SignalWorker<Vec3>;
using SceneObjectSignalWorker = SignalWorker<Handle<GameObject>>;

enum class SignalDataType { None, String, Int, Float, Bool, DateTime, Vector2, Vector3, SceneObject };

// The workers and expected values of a task that may wait for any kind of signal.
struct SignalWrapper {
  SignalDataType dataType = SignalDataType::None;
  SignalWorker<> worker;
  Param<std::string> stringValue;
  IntSignalWorker intWorker;
  Param<int> intValue;
  FloatSignalWorker floatWorker;
  Param<float> floatValue;
  BoolSignalWorker boolWorker;
  Param<bool> boolValue;
  DateTimeSignalWorker dateTimeWorker;
  Param<DateTime> dateTimeValue;
  Vector2SignalWorker vector2Worker;
  Param<Vec2> vector2Value;
  Vector3SignalWorker vector3Worker;
  Param<Vec3> vector3Value;
  SceneObjectSignalWorker sceneObjectWorker;
  Param<Handle<GameObject>> sceneObjectValue;
};

}  // namespace hg
