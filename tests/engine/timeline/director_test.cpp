/*
 * Plays one timeline on a small stage and checks where the ball is and which signals were heard.
 * The fixture builds and starts it, and CueSheet gathers the cues into a string, to which the
 * Stopped event adds a full stop. Handlers hung on a cue with On change the speed, the time or the
 * timeline while the director is in the midst of its signals.
 */
#include "engine/timeline/director.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace hg {
namespace {

class CueSheet final : public Component {
 public:
  static void Describe(Type<CueSheet>& type) { type.Method("Note", &CueSheet::Note); }
  void Note(const std::string& cue) {
    heard += cue;
    Noted.Raise(cue);
  }

  std::string heard;
  Event<const std::string&> Noted;
};
HG_REGISTER(CueSheet, Component)

class DirectorTest : public EngineTest {
 protected:
  DirectorTest() {
    // Both movement tracks are bound to the same Ball. The signals are listed out of order, and b
    // and c lie a thousandth of a second apart, so that one frame may cover both.
    _stage = Spawn(R"(
CueSheet: {}
TimelineDirector:
  bindings: {Ball: Ball, Branch: Ball, Cues: .}
  timeline:
    duration: 4
    tracks:
      - MovementTrack: {name: Ball, keys: [{time: 0, position: 0}, {time: 4, position: [4, 0, 0]}]}
      - MovementTrack: {name: Branch, keys: [{time: 3, position: [-1, 0, 0]}]}
      - SignalTrack:
          name: Cues
          signals:
            - {time: 1.005, call: Note, argument: c}
            - {time: 0, call: Note, argument: a}
            - {time: 1.004, call: Note, argument: b}
            - {time: 4, call: Note, argument: d}
children: [{name: Ball}]
)");
    _director = _stage->GetComponent<TimelineDirector>();
    _sheet = _stage->GetComponent<CueSheet>();
    _director->Stopped.Subscribe(&App(), [this] { _sheet->heard += "."; });
    _director->Play();
  }

  void On(const std::string& cue, std::function<void()> action) const {
    _sheet->Noted.Subscribe(&App(), [cue, action](const std::string& noted) {
      if (noted == cue) {
        action();
      }
    });
  }
  TimelineDirector::Track Track(std::string_view name) const { return _director->Timeline()->FindTrack(name); }
  float BallX() const { return _stage->Find("Ball")->Position().x; }

  Handle<GameObject> _stage;
  Handle<TimelineDirector> _director;
  Handle<CueSheet> _sheet;
};

TEST_F(DirectorTest, FiresEverySignalOnceInOrderAndThenStops) {
  Wait(2);
  EXPECT_NEAR(BallX(), 2, 0.02f);
  Wait(4);
  EXPECT_EQ(_sheet->heard, "abcd.");
  // Branch has its first key at 3 and takes the ball over from the track before it, so it ends at
  // -1 instead of 4.
  EXPECT_EQ(BallX(), -1);
}

TEST_F(DirectorTest, SlowMotionBeginsExactlyOnItsSignal) {
  On("b", [this] { _director->SetSpeed(0); });
  Wait(2);
  // The ball moves one unit a second, so it stands at 1.004, where the handler set the speed to 0,
  // and not at the end of that frame. Signal c, at 1.005, has to wait.
  EXPECT_FLOAT_EQ(BallX(), 1.004f);
  EXPECT_EQ(_sheet->heard, "ab");
  _director->SetSpeed(0.03f);
  Wait(1);
  // One second at a speed of 0.03 brings the timeline to 1.034, past c.
  EXPECT_NEAR(BallX(), 1.034f, 0.001f);
  EXPECT_EQ(_sheet->heard, "abc");
}

TEST_F(DirectorTest, UnboundAndMutedTracksLeaveTheirObjectAlone) {
  Wait(1.5f);
  _director->Bind(Track("Ball"), nullptr);
  _director->SetMuted(Track("Branch"), true);
  _director->SetMuted(Track("Cues"), true);
  _stage->Find("Ball")->SetPosition(Vec3(7));
  Wait(4);
  EXPECT_EQ(BallX(), 7);
  // The cues up to c were heard before the muting at 1.5. Signal d is lost to it, but the stop is
  // still reported.
  EXPECT_EQ(_sheet->heard, "abc.");
}

TEST_F(DirectorTest, AHandlerMaySeekOrTakeTheTimelineAway) {
  // The jump from 1.004 to 3.9 passes over c without firing it. Signal d then takes the timeline
  // away while it is being played, which ends the playing without a Stopped event.
  On("b", [this] { _director->SetTime(3.9f); });
  On("d", [this] { _director->SetTimeline(nullptr); });
  Wait(1.5f);
  EXPECT_EQ(_sheet->heard, "abd");
  EXPECT_FALSE(_director->IsPlaying());
}

}  // namespace
}  // namespace hg
