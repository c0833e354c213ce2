#pragma once

#include <functional>
#include <string>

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
    _signalReceived = std::move(signalReceived);
    this->Subscribe(std::move(groupId), std::move(signal));
  }
  using ITypedSignalListener<T>::Notify;
  void Notify(const T& value) override { _signalReceived(value); }

 private:
  std::function<void(const T&)> _signalReceived;
};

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

}  // namespace hg
