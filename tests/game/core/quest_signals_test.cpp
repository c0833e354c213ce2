/*
 * Checks which quest signals reach which listeners, and what a listener may do while it is being
 * told of one. Each listener subscribes itself with the manager singleton as it is built, under
 * the group "Phone" and its own id. The tests then send signals and compare what the listeners
 * recorded.
 */
#include "game/core/quest_signals.h"

#include "support/engine_test.h"

namespace hg {
namespace {

using QuestSignalsTest = EngineTest;

template <class Listener>
struct Waiting : Object, Listener {
  // While this constructor runs, virtual calls go no further down than Waiting, so the group and
  // the id are overridden here, and id is set before the body subscribes.
  explicit Waiting(std::string id) : id(std::move(id)) { QuestSignalManager::GetInstance().SubscribeSignal(this); }
  std::string GetSignalGroup() const override { return "Phone"; }
  std::string GetSignalId() const override { return id; }
  std::string id;
};

struct Plain final : Waiting<ISignalListener> {
  using Waiting::Waiting;
  void Notify() override { onSignal(); }
  std::function<void()> onSignal;
};

template <class T>
struct Typed final : Waiting<ITypedSignalListener<T>> {
  using Waiting<ITypedSignalListener<T>>::Waiting;
  using ITypedSignalListener<T>::Notify;
  void Notify(const T& value) override { values.push_back(value); }
  std::vector<T> values;
};

TEST_F(QuestSignalsTest, ASignalNeedsGroupIdAndKindOfValueToMatch) {
  int plainCalls = 0;
  Plain plain("Open");
  plain.onSignal = [&] { ++plainCalls; };
  Typed<std::string> text("Open");
  Typed<int> number("Open");

  SendQuestSignal("Phone", "Open");
  SendQuestSignal("phone", "Open");
  SendQuestSignal("Phone", "Open", "camera");
  // A float finds neither the text nor the int listener: the value is not converted to fit.
  SendQuestSignal("Phone", "Open", 1.0f);
  EXPECT_EQ(plainCalls, 1);
  EXPECT_EQ(text.values, std::vector<std::string>{"camera"});
  EXPECT_TRUE(number.values.empty());
}

TEST_F(QuestSignalsTest, ASendFromInsideANotificationDisturbsNobody) {
  std::string order;
  Plain first("Open");
  Plain second("Open");
  Plain nested("Close");
  first.onSignal = [&] {
    // Leaving and sending "Close" both happen before first appends its word, so "nested" comes out
    // ahead of "first", and second is still told in the same round.
    QuestSignalManager::GetInstance().UnsubscribeSignal(&first);
    SendQuestSignal("Phone", "Close");
    order += "first ";
  };
  second.onSignal = [&] { order += "second "; };
  nested.onSignal = [&] { order += "nested "; };

  SendQuestSignal("Phone", "Open");
  SendQuestSignal("Phone", "Open");
  EXPECT_EQ(order, "nested first second second ");
}

}  // namespace
}  // namespace hg
