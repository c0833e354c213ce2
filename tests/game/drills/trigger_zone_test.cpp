/*
 * Feeds TriggerZone its enter and exit calls by hand, in place of moving bodies through it, and
 * counts what reaches its listener. The zone takes one visitor at a time and rests after he
 * leaves, so the order of the calls and the waits between them decide which entries count. Wait
 * runs that rest down except while the zone is locked.
 */
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "game/drills/training_area.h"
#include "support/game_test.h"

namespace hg {
namespace {

// What the zone asks for, and a kind derived from it, which it must not take for it.
class Visitor : public Component {
 public:
  static void Describe(Type<Visitor>& /*type*/) {}
};
HG_REGISTER(Visitor, Component)

class LookAlike final : public Visitor {
 public:
  static void Describe(Type<LookAlike>& /*type*/) {}
};
// Registered with Visitor as its base, so the zone's refusal shows that it asks for the exact
// type.
HG_REGISTER(LookAlike, Visitor)

class Station final : public Component, public ITriggerZoneEnterListener, public ITriggerZoneExitListener {
 public:
  static void Describe(Type<Station>& /*type*/) {}
  void OnEnteredZone(GameObject& /*obj*/) override { ++entries; }
  void OnExitedZone(GameObject& /*obj*/) override { ++leaves; }

  int entries = 0;
  int leaves = 0;
};
HG_REGISTER(Station, Component)

class TriggerZoneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The dot in the listener lists names the zone's own object, which is how Station hears both
    // calls.
    zone = Spawn(R"(
BoxCollider: {size: 2, isTrigger: true}
TriggerZone: {requiredType: Visitor, enterListeners: [.], exitListeners: [.]}
Station: {}
)");
    first = Spawn("{BoxCollider: {}, Visitor: {}}");
    second = Spawn("{BoxCollider: {}, Visitor: {}}");
    lookAlike = Spawn("{BoxCollider: {}, LookAlike: {}}");
  }

  static Collider& Body(const Handle<GameObject>& object) { return *object->GetComponent<Collider>(); }
  TriggerZone& Zone() const { return *zone->GetComponent<TriggerZone>(); }
  Station& Listener() const { return *zone->GetComponent<Station>(); }

  Handle<GameObject> zone;
  Handle<GameObject> first;
  Handle<GameObject> second;
  Handle<GameObject> lookAlike;
};

TEST_F(TriggerZoneTest, OneVisitorAtATimeAndAMomentsRestAfterHeLeaves) {
  Zone().OnTriggerEnter(Body(lookAlike));
  EXPECT_EQ(Listener().entries, 0);

  Zone().OnTriggerEnter(Body(first));
  Zone().OnTriggerEnter(Body(second));
  EXPECT_EQ(Listener().entries, 1);

  Zone().OnTriggerExit(Body(first));
  EXPECT_EQ(Listener().leaves, 1);
  Wait(0.5f);
  // 0.5 s into the rest the entry is refused; after 0.6 s more, 1.1 s from the exit, the same
  // visitor is taken.
  Zone().OnTriggerEnter(Body(second));
  EXPECT_EQ(Listener().entries, 1);
  Wait(0.6f);
  Zone().OnTriggerEnter(Body(second));
  EXPECT_EQ(Listener().entries, 2);
}

TEST_F(TriggerZoneTest, ALockedZoneHearsNothingAndItsRestWaits) {
  Zone().OnTriggerEnter(Body(first));
  Zone().OnTriggerExit(Body(first));
  Zone().Lock();
  // Longer than the rest: had it run down here, the entry right after Unlock would make 2.
  Wait(2);
  Zone().OnTriggerEnter(Body(second));
  Zone().OnTriggerExit(Body(second));
  EXPECT_EQ(Listener().entries, 1);
  EXPECT_EQ(Listener().leaves, 1);
  // The rest did not run while it was locked.
  Zone().Unlock();
  Zone().OnTriggerEnter(Body(second));
  EXPECT_EQ(Listener().entries, 1);
  Wait(1.1f);
  Zone().OnTriggerEnter(Body(second));
  EXPECT_EQ(Listener().entries, 2);
}

// A body that is switched off while inside, as a station does with the player, has not left.
TEST_F(TriggerZoneTest, ABodySwitchedOffInsideHasNotLeft) {
  Zone().OnTriggerEnter(Body(first));
  Body(first).SetEnabled(false);
  // The exit comes from a collider already disabled, so the zone keeps him as its visitor, and his
  // entry once he is enabled again is not a second one.
  Zone().OnTriggerExit(Body(first));
  EXPECT_EQ(Listener().leaves, 0);
  Body(first).SetEnabled(true);
  Zone().OnTriggerEnter(Body(first));
  EXPECT_EQ(Listener().entries, 1);
  EXPECT_TRUE(Zone().IsOccupied());
}

}  // namespace
}  // namespace hg
