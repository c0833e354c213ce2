/*
 * Delivers quest signals to the listeners whose group and signal id both match, and looks signals
 * up in a catalogue. A send first collects the matching listeners into a list of its own and then
 * notifies them one by one, each call guarded. The catalogue plays no part in delivery.
 */
#include "game/core/quest_signals.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace hg {

void QuestSignal::Describe(Type<QuestSignal>& type) {
  type.Namespace("QuestSystem.Signals").Field("groupId", &QuestSignal::groupId);
  type.Field("id", &QuestSignal::id).Shorthand();
}

QuestSignalManager& QuestSignalManager::GetInstance() {
  return Use<QuestSignalManager>();
}

void QuestSignalManager::UnsubscribeSignal(ISignalListener* listener) {
  const auto found = std::ranges::find(_signalListeners, listener, &Handle<ISignalListener>::Get);
  if (found != _signalListeners.end()) {
    // Removes one entry only, so a listener that subscribed twice is still told once.
    _signalListeners.erase(found);
  }
}

std::size_t QuestSignalManager::ListenerCount() {
  std::erase(_signalListeners, nullptr);
  return _signalListeners.size();
}

void QuestSignalManager::SendSignal(const QuestSignal& signal) {
  for (const Handle<ISignalListener>& listener : FindListeners(signal)) {
    // An earlier listener in this send may have destroyed this one, so the handle is tested again.
    if (listener) {
      Deliver([&listener] { listener->Notify(); });
    }
  }
}

std::vector<Handle<ISignalListener>> QuestSignalManager::FindListeners(const QuestSignal& signal) {
  // Handles of destroyed listeners compare equal to null. They must go first, because the filter
  // below calls each listener without a check.
  std::erase(_signalListeners, nullptr);
  std::vector<Handle<ISignalListener>> matching;
  std::ranges::copy_if(_signalListeners, std::back_inserter(matching), [&signal](const ISignalListener* listener) {
    return listener->GetSignalGroup() == signal.groupId && listener->GetSignalId() == signal.id;
  });
  // A separate list lets a listener subscribe or unsubscribe while being notified without
  // upsetting the sender's loop. One that is unsubscribed during a send can still receive that
  // signal.
  return matching;
}

// A quest that fails must not take the sender down with it.
void QuestSignalManager::Deliver(const std::function<void()>& notify) {
  Guarded(notify);
}

void SendQuestSignal(std::string groupId, std::string signalId) {
  QuestSignalManager::GetInstance().SendSignal({std::move(groupId), std::move(signalId)});
}

void SignalGroup::Describe(Type<SignalGroup>& type) {
  type.Field("groupId", &SignalGroup::groupId).Field("signals", &SignalGroup::signals);
}

void SignalPack::Describe(Type<SignalPack>& type) {
  type.Field("name", &SignalPack::name).Field("signalGroups", &SignalPack::signalGroups);
}

void SignalLibraryData::Describe(Type<SignalLibraryData>& type) {
  type.Field("signalGroups", &SignalLibraryData::_signalGroups).Field("signalPack", &SignalLibraryData::_signalPack);
}
HG_REGISTER(SignalLibraryData, Asset)

std::optional<QuestSignal> SignalLibraryData::FindSignal(std::string_view groupId, std::string_view signalId) const {
  const auto listsIt = [&](const SignalGroup& group) {
    // Both ids must match within the same group; a signal id listed under another group does not
    // count.
    return group.groupId == groupId && std::ranges::count(group.signals, signalId, &QuestSignal::id) > 0;
  };
  const auto packsIt = [&](const SignalPack& pack) { return std::ranges::any_of(pack.signalGroups, listsIt); };
  // Searches the library's own groups first, then those inside the packs.
  if (std::ranges::any_of(_signalGroups, listsIt) || std::ranges::any_of(_signalPack, packsIt)) {
    return QuestSignal{std::string(groupId), std::string(signalId)};
  }
  return std::nullopt;
}

}  // namespace hg
