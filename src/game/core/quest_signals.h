#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/object.h"

namespace hg {

// A piece of story progress, such as "Phone" / "PhoneOpen".
struct QuestSignal {
  static void Describe(Type<QuestSignal>& type);

  std::string groupId;
  std::string id;
};

// Waits for one pair of group and signal id, which it is asked for at every send.
class ISignalListener {
 public:
  virtual ~ISignalListener() = default;
  virtual std::string GetSignalGroup() const = 0;
  virtual std::string GetSignalId() const = 0;
  // A signal without a value has arrived.
  virtual void Notify() = 0;
};

// Waits for signals that carry exactly a T. A scene object travels as a Handle<GameObject>.
template <class T>
class ITypedSignalListener : public ISignalListener {
 public:
  void Notify() final {}
  virtual void Notify(const T& value) = 0;
};

// Carries signals from every subsystem to the running quests, inside the call that sends them. A signal that nobody
// waits for is lost.
class QuestSignalManager {
 public:
  static QuestSignalManager& GetInstance();

  // Subscribing twice means being told twice. A destroyed Object drops out by itself.
  void SubscribeSignal(ISignalListener* listener) { _signalListeners.push_back(listener); }
  void UnsubscribeSignal(ISignalListener* listener);
  // Those still alive.
  std::size_t ListenerCount();

  void SendSignal(const QuestSignal& signal);
  template <class T>
  void SendSignal(const QuestSignal& signal, const T& value) {
    for (const Handle<ISignalListener>& listener : FindListeners(signal)) {
      if (auto* typed = dynamic_cast<ITypedSignalListener<T>*>(listener.Get())) {
        Deliver([&] { typed->Notify(value); });
      }
    }
  }

 private:
  std::vector<Handle<ISignalListener>> FindListeners(const QuestSignal& signal);
  static void Deliver(const std::function<void()>& notify);

  std::vector<Handle<ISignalListener>> _signalListeners;
};

void SendQuestSignal(std::string groupId, std::string signalId);

// Any kind of text is sent as a std::string.
template <class T>
void SendQuestSignal(std::string groupId, std::string signalId, const T& value) {
  using Carried = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
  QuestSignalManager::GetInstance().SendSignal({std::move(groupId), std::move(signalId)}, Carried(value));
}

struct SignalGroup {
  static void Describe(Type<SignalGroup>& type);

  std::string groupId;
  std::vector<QuestSignal> signals;
};

struct SignalPack {
  static void Describe(Type<SignalPack>& type);

  std::string name;
  std::vector<SignalGroup> signalGroups;
};

// The catalogue of known signals, for those who write quests. Sending does not depend on it.
class SignalLibraryData final : public Asset {
 public:
  static constexpr char kPath[] = "Quest System/Signal Lib";

  static void Describe(Type<SignalLibraryData>& type);

  std::optional<QuestSignal> FindSignal(std::string_view groupId, std::string_view signalId) const;

 private:
  std::vector<SignalGroup> _signalGroups;
  std::vector<SignalPack> _signalPack;
};

}  // namespace hg
