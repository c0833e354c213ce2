/*
 * Raises events and bus signals and runs coroutine tasks, to pin down what happens when a handler,
 * an owner or an awaiter goes away midway. Listener adds up what it hears and Worker's coroutines
 * leave their progress in count, so a test reads plain numbers afterwards. Tasks start when they
 * are called and then move on as Wait, Frames or Await let time pass, so a test creates its tasks
 * before it waits.
 */
#include "engine/base/bus.h"
#include "engine/base/scheduler.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace hg {
namespace {

using EventTest = EngineTest;
using TaskTest = EngineTest;

struct Listener : Object {
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST_F(EventTest, DuplicatesCountAndTheLatestIsRemoved) {
  Event<int> event;
  Listener listener;
  event.Unsubscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Add);
  event.Raise(1);
  // Takes away one of the two equal subscriptions: the total is 1 + 1 + 10 = 12, where removing
  // neither would give 22 and removing both 2.
  event.Unsubscribe(&listener, &Listener::Add);
  event.Raise(10);
  EXPECT_EQ(listener.total, 12);
}

TEST_F(EventTest, HandlersMayDestroyTheSenderAndEachOther) {
  const int subscriptionsBefore = EventBase::LiveSubscriptions();
  auto event = std::make_unique<Event<int>>();
  Listener first;
  Listener late;
  auto doomed = std::make_unique<Listener>();
  event->Subscribe(&first, [&] {
    // The owner of the next handler dies before its turn, so the raise has to skip it. The failure
    // below must not stop the later handlers either, or first would miss its 5.
    doomed.reset();
    event->Subscribe(&late, &Listener::Add);
    Fail("first failed");
  });
  event->Subscribe(doomed.get(), &Listener::Add);
  event->Subscribe(&first, &Listener::Add);
  // Destroys the event while its own Raise is still running. The late handler was subscribed
  // behind this one and is never reached.
  event->Subscribe(&first, [&] { event.reset(); });
  event->Raise(5);

  EXPECT_TRUE(TakeError("first failed"));
  EXPECT_EQ(first.total, 5);
  EXPECT_EQ(late.total, 0);
  EXPECT_EQ(EventBase::LiveSubscriptions(), subscriptionsBefore);
}

TEST_F(EventTest, TheBusQueuesASignalRaisedDuringAnother) {
  struct First {};
  struct Second {};
  Bus bus;
  std::string order;
  bus.SubscribeTo<First>(&bus, [&] {
    // Second waits until every handler of First has run, so "c" comes after "b". The handler given
    // 1 runs before the others although it subscribed last.
    bus.Raise(Second());
    order += "a";
  });
  bus.SubscribeTo<Second>(&bus, [&] { order += "c"; });
  bus.SubscribeTo<First>(&bus, [&] { order += "b"; });
  bus.SubscribeTo<First>(&bus, [&] { order += "!"; }, 1);
  bus.Raise(First());
  EXPECT_EQ(order, "!abc");
}

TEST_F(EventTest, WhoLeavesTheBusDuringADeliveryHearsNothingMore) {
  struct Knock {};
  struct Echo {};
  Bus bus;
  Listener passerBy;
  Listener leaving;
  bus.SubscribeTo<Echo>(&leaving, [&] { ++leaving.total; });
  bus.SubscribeTo<Knock>(&bus, [&] {
    bus.SubscribeTo<Echo>(&passerBy, [&] { ++passerBy.total; });
    bus.UnsubscribeFrom<Echo>(&passerBy);
    bus.Raise(Echo());
    // Echo is already queued here but not yet delivered, so leaving must still be dropped from it.
    bus.UnsubscribeFrom<Echo>(&leaving);
  });
  bus.Raise(Knock());
  bus.Raise(Echo());
  EXPECT_EQ(passerBy.total + leaving.total, 0);
}

struct Worker : Object {
  // Returns the member count, not the seconds waited, so a worker used before has to be set back
  // to 0 first.
  Task<int> Count(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      co_await Delay(1s);
      ++count;
    }
    co_return count;
  }
  Task<> Follow(Task<> other) {
    // A failed or cancelled task throws here, so a count of 100 means that the other task ended
    // well.
    co_await other;
    count = 100;
  }
  Task<> Poll() {
    co_await WaitUntil([this] { return count > 0; });
  }
  Task<> Stumble() {
    co_await NextFrame();
    Fail("stumbled");
  }
  Task<> PassThrough(Gate* gate, std::string* order, char mark) {
    // The pass lives until the coroutine ends, so the gate stays held through the delay.
    const Gate::Pass pass = co_await gate->Enter();
    *order += mark;
    co_await Delay(1s);
  }

  int count = 0;
};

TEST_F(TaskTest, TasksAreEagerAndDelaysFollowTheTimeScale) {
  Worker worker;
  EXPECT_TRUE(worker.Follow(worker.Count(0)).IsDone());

  worker.count = 0;
  Time::SetScale(0.5f);
  const Task<int> counting = worker.Count(2);
  const Task<> realtime = DelayRealtime(2s);
  // Two real seconds are one second at half speed: one step of Count, but the whole of the
  // realtime delay.
  Wait(2);
  EXPECT_EQ(worker.count, 1);
  EXPECT_TRUE(realtime.IsDone());
  EXPECT_EQ(Await(counting), 2);
}

// The main loop starts a frame when the earliest delay is due, on the unscaled clock, rather than sleeping past it.
TEST_F(TaskTest, ADelayTellsTheMainLoopWhenItIsDue) {
  Scheduler& scheduler = Use<Scheduler>();
  EXPECT_FALSE(scheduler.NextDue());
  const double start = Time::UnscaledNow();
  Time::SetScale(2);
  const Task<> scaled = Delay(1s);
  const Task<> realtime = DelayRealtime(1.5s);
  const Task<> nextFrame = NextFrame();
  ASSERT_TRUE(scheduler.NextDue());
  EXPECT_NEAR(*scheduler.NextDue(), start + 0.5, 0.01) << "a second of time running twice as fast";
  Wait(0.6f);
  EXPECT_TRUE(scaled.IsDone());
  ASSERT_TRUE(scheduler.NextDue());
  EXPECT_NEAR(*scheduler.NextDue(), start + 1.5, 0.01);
  Wait(1);
  EXPECT_TRUE(realtime.IsDone());
  EXPECT_FALSE(scheduler.NextDue()) << "none left, and none for the next frame";
}

TEST_F(TaskTest, ATaskEndsWithItsOwnerAndCancelsWhoeverAwaitsIt) {
  auto doomed = std::make_unique<Worker>();
  Worker survivor;
  const Task<> following = survivor.Follow(doomed->Count(5));
  doomed->Poll().Forget();
  const CompletionSource<> never;
  doomed->Follow(never.GetTask()).Forget();
  Frames();
  doomed.reset();
  // Longer than the five seconds of Count, so a task that had survived its owner would show.
  Wait(6);

  EXPECT_TRUE(following.HasFailed());
  EXPECT_EQ(survivor.count, 0);
  EXPECT_EQ(Use<Scheduler>().RunningTasks(), 0);
}

TEST_F(TaskTest, AnotherOwnersTaskOutlivesItsAwaiterButOnesOwnDoesNot) {
  Worker manager;
  auto caller = std::make_unique<Worker>();
  caller->Follow(manager.Count(2)).Forget();
  caller.reset();

  Worker scoped;
  Scope career;
  // Both coroutines belong to scoped, so resetting the scope ends the awaited Count along with
  // Follow, before its first step.
  hg::Run(career, scoped.Follow(scoped.Count(2)));
  career.Reset();
  Wait(3);
  EXPECT_EQ(manager.count, 2);
  EXPECT_EQ(scoped.count, 0);
}

TEST_F(TaskTest, AFailureIsLoggedOnlyWhenNobodySawIt) {
  Worker worker;
  // Stumble fails after a frame but Count needs a second, so a count of 1 shows that WhenAll waits
  // for the rest before it throws.
  EXPECT_THROW(Await(WhenAll({worker.Stumble(), worker.Count(1)})), Error);
  EXPECT_EQ(worker.count, 1);
  Frames();
  EXPECT_FALSE(TakeError("stumbled"));

  worker.Stumble().Forget();
  Frames(2);
  EXPECT_TRUE(TakeError("stumbled"));
}

TEST_F(TaskTest, WhenAnyLeavesTheOthersRunningAndCancellationIsLinked) {
  Worker worker;
  // The result is the index of the task that ended first. Count has made one step by 1.5 seconds
  // and finishes its three during the next wait.
  EXPECT_EQ(Await(WhenAny({worker.Count(3), Delay(1.5f)})), 1);
  Wait(2);
  EXPECT_EQ(worker.count, 3);

  CancellationSource outer;
  const CancellationSource inner({outer.Token()});
  outer.CancelAfter(1s);
  EXPECT_THROW(Await(Delay(5s, inner.Token()), 2), Cancelled);
}

TEST_F(TaskTest, AGateAdmitsInOrderAndOpensWhenItsHolderDies) {
  Gate gate;
  std::string order;
  auto first = std::make_unique<Worker>();
  Worker others;
  first->PassThrough(&gate, &order, 'a').Forget();
  others.PassThrough(&gate, &order, 'b').Forget();
  others.PassThrough(&gate, &order, 'c').Forget();
  // The holder's death passes the gate to 'b', which keeps it for a second; 'c' is therefore still
  // outside at 0.5 seconds.
  first.reset();
  Wait(0.5f);
  EXPECT_EQ(order, "ab");
  Wait(2);
  EXPECT_EQ(order, "abc");
  EXPECT_FALSE(gate.IsHeld());
}

}  // namespace
}  // namespace hg
