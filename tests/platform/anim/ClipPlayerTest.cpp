/*
 * Plays clips through a ClipPlayer frame by frame and checks the pose, the queue, the finish
 * notices and the clip events. The ClipPlayerTest fixture builds a small object tree and
 * subscribes to onFinished and onEvent, whose names gather in two vectors that the tests compare.
 * Play or PlayQueued picks a clip; world ticks then advance it, move the drawer and raise the
 * notices, and a handler may start another clip itself. The two tests at the end use a bare world
 * and give the player a library by name instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"

namespace engine {
namespace {

using testing::ClipFromJson;

// Counts the clip events that reach it as operations.
class Recorder final : public Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  // The name given here is what a clip event, such as the one in Slide, must spell to reach Ping.
  static void Describe(TypeBuilder<Recorder>& t) { t.Operation("Ping", &Recorder::Ping); }
};

// Target for tracks with the property "Fader.alpha": Describe makes the member reachable by name.
class Fader final : public Component {
 public:
  float alpha = 0;
  static void Describe(TypeBuilder<Fader>& t) { t.Field("alpha", &Fader::alpha); }
};

// Five steps make 0.1 s. A clip's first frame shows its start without advancing, so a clip of that
// length ends on its sixth frame.
constexpr double kFrame = 0.02;

// A cabinet with a drawer; its clips all last 0.1 s, five frames after the first one, which
// shows the start pose.
class ClipPlayerTest : public ::testing::Test {
 protected:
  // The clips' paths start at the object that holds the player, so the child must be called
  // "Drawer". A, B and C have no tracks and leave the pose as the clip before them left it.
  ClipPlayerTest() {
    cabinet = world.CreateGameObject("Cabinet");
    drawer = world.CreateGameObject("Drawer", cabinet->transform())->transform();
    player = cabinet->AddComponent<ClipPlayer>();
    recorder = cabinet->AddComponent<Recorder>();
    player->onFinished.Subscribe([this](const std::string& name) { finished.push_back(name); });
    player->onEvent.Subscribe([this](const std::string& name) { events.push_back(name); });
    for (const char* clip : {
             R"({"name": "Slide", "length": 0.1, "tracks": [{"path": "Drawer", "property": "localPosition",
                 "keys": [[0, [0, 0, 0]], [0.1, [0, 0, 0.4]]]}], "events": [[0.05, "Ping"]]})",
             R"({"name": "A", "length": 0.1})",
             R"({"name": "B", "length": 0.1})",
             R"({"name": "C", "length": 0.1})",
             R"({"name": "Spin", "length": 0.1, "wrap": "Loop", "tracks": [{"path": "Drawer",
                 "property": "localPosition", "keys": [[0, [0, 0, 0]], [0.1, [1, 0, 0]]]}]})",
             R"({"name": "Hold", "length": 0.1, "wrap": "ClampForever", "tracks": [{"path": "Drawer",
                 "property": "localScale", "keys": [[0, [1, 1, 1]], [0.1, [2, 2, 2]]]}]})",
         })
      player->AddClip(ClipFromJson(clip));
  }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }

  World world;
  GameObject* cabinet;
  Transform* drawer;
  ClipPlayer* player;
  Recorder* recorder;
  // Names in the order they were reported since the start of the test; clips that are stopped or
  // replaced do not appear.
  std::vector<std::string> finished;
  std::vector<std::string> events;
};

TEST_F(ClipPlayerTest, OnceClipStopsOnItsExactLastFrameAndFinishesOnce) {
  ASSERT_TRUE(player->Play("Slide"));
  EXPECT_TRUE(player->IsPlaying("Slide"));
  Tick();
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0)) << "the first frame shows the start";
  // Five frames in, the clip is at 0.08 s, so z is 0.8 * 0.4 = 0.32.
  Tick(4);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(drawer->localPosition().z, 0.32f, 1e-5f);
  EXPECT_TRUE(finished.empty());

  Tick();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(player->IsPlaying("Slide"));
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0.4f)) << "the last key, not a rounded neighbour";
  EXPECT_EQ(finished, std::vector<std::string>{"Slide"});

  // Further frames neither move the drawer nor report the finish again.
  Tick(10);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0.4f));
}

TEST_F(ClipPlayerTest, QueuedClipsRunInOrderEachAfterThePreviousEnds) {
  player->Play("A");
  ASSERT_TRUE(player->PlayQueued("B"));
  ASSERT_TRUE(player->PlayQueued("C"));
  std::string seen;
  for (int i = 0; i < 19; ++i) {
    Tick();
    seen += player->IsPlaying() ? player->playingClip() : "-";
  }
  // A ends on frame 6, and B is the playing clip from that same frame on. B's own first frame is
  // 7, at 0 s, so it ends on 12, which gives it six letters to A's five. C goes the same way and
  // ends on 18.
  EXPECT_EQ(seen, "AAAAABBBBBBCCCCCC--");
  EXPECT_EQ(finished, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(ClipPlayerTest, AClipQueuedFromTheFinishHandlerGoesBeforeTheOldQueue) {
  player->onFinished.Subscribe([this](const std::string& name) {
    if (name == "A") player->PlayQueued("C");  // nothing plays at that moment: C starts
  });
  player->Play("A");
  player->PlayQueued("B");
  // The finish of A is reported once A has stopped but before the queue is served, so the
  // handler's PlayQueued finds the player idle and starts C at once. B stays queued until C ends,
  // six frames later.
  Tick(6);
  EXPECT_TRUE(player->IsPlaying("C"));
  Tick(6);
  EXPECT_TRUE(player->IsPlaying("B"));
  EXPECT_EQ(finished, (std::vector<std::string>{"A", "C"}));
}

TEST_F(ClipPlayerTest, QueueingWhileIdlePlaysAtOnceAndPlayDropsTheQueue) {
  ASSERT_TRUE(player->PlayQueued("A"));
  EXPECT_TRUE(player->IsPlaying("A"));
  player->PlayQueued("B");
  // Play replaces the running A without a finish notice and empties the queue. Twenty frames would
  // be enough for B to run and be reported too, had it stayed.
  player->Play("C");
  Tick(20);
  EXPECT_EQ(finished, std::vector<std::string>{"C"}) << "A was stopped, not finished, and B was dropped";
}

TEST_F(ClipPlayerTest, PlayingThePlayingClipAgainDoesNotRewind) {
  player->Play("Slide");
  Tick(3);
  const double at = player->time();
  EXPECT_NEAR(at, 0.04, 1e-9);
  // The clip is still running, so this call changes nothing and the time stays at 0.04.
  player->Play("Slide");
  EXPECT_DOUBLE_EQ(player->time(), at);
  Tick(10);
  player->Play("Slide");  // finished: a new play starts over
  Tick();
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0));
}

TEST_F(ClipPlayerTest, LoopWrapsAndNeverFinishes) {
  player->Play("Spin");
  Tick(6);  // 0.1 s: the second pass begins
  EXPECT_NEAR(drawer->localPosition().x, 0.0f, 1e-5f);
  // Two more frames are 0.04 s into the second pass, so x is 0.04 / 0.1 = 0.4.
  Tick(2);  // 0.14 s
  EXPECT_NEAR(drawer->localPosition().x, 0.4f, 1e-4f);
  Tick(100);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  EXPECT_TRUE(finished.empty());
}

TEST_F(ClipPlayerTest, QueuedClipFollowsTheEndOfALoopsPass) {
  player->Play("Spin");
  Tick(2);
  player->PlayQueued("A");
  // Five frames in total reach 0.08 s, still inside the first pass. The sixth reaches 0.1 s, where
  // the waiting clip takes over; without one Spin would go round again.
  Tick(3);
  EXPECT_TRUE(player->IsPlaying("Spin"));
  Tick();
  EXPECT_TRUE(player->IsPlaying("A"));
}

TEST_F(ClipPlayerTest, ClampForeverHoldsTheLastFrameAndKeepsPlaying) {
  player->Play("Hold");
  player->PlayQueued("A");
  Tick(5);
  EXPECT_TRUE(player->IsPlaying("Hold"));
  Tick();
  // The frame that hands over to A still applies Hold's end, and A has no tracks that could change
  // the scale.
  EXPECT_EQ(drawer->localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(player->IsPlaying("A")) << "the queue moves on at the end";

  // With nothing queued Hold goes on playing at its end and reports no finish of its own.
  player->Play("Hold");
  Tick(50);
  EXPECT_TRUE(player->IsPlaying("Hold"));
  EXPECT_EQ(drawer->localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(finished.empty()) << "A was replaced before it ended";
}

TEST_F(ClipPlayerTest, EventsCallOperationsAndRaiseOnEventAtTheirTime) {
  player->Play("Slide");
  Tick(3);  // 0.04 s
  EXPECT_EQ(recorder->pings, 0);
  // The event at 0.05 s lies between two frames and fires on the first one past it.
  Tick();  // 0.06 s
  EXPECT_EQ(recorder->pings, 1);
  EXPECT_EQ(events, std::vector<std::string>{"Ping"});
  Tick(10);
  EXPECT_EQ(recorder->pings, 1);
}

struct EventCase {
  const char* wrap;
  double eventTime;
  int frames;
  // The number of event times reached by (frames - 1) * 0.02 s. Loop with 0.05 and 18 frames gets
  // to 0.34 s, past 0.05, 0.15 and 0.25; frame 19 gets to 0.36 s, past 0.35, the fourth. An event
  // at 0 fires at the start of the first pass too, so 18 frames give 0, 0.1, 0.2 and 0.3.
  int expected;
};

class ClipPlayerEventPassTest : public ClipPlayerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipPlayerEventPassTest, FiresOncePerPass) {
  const EventCase& c = GetParam();
  // std::to_string writes six decimals, so 0.05 goes into the text as 0.050000, the same number to
  // the JSON reader.
  player->AddClip(ClipFromJson(std::string(R"({"name": "E", "length": 0.1, "wrap": ")") + c.wrap +
                               R"(", "events": [[)" + std::to_string(c.eventTime) + R"(, "Ping"]]})"));
  player->Play("E");
  Tick(c.frames);
  EXPECT_EQ(recorder->pings, c.expected) << c.wrap << " event at " << c.eventTime;
}

// After n frames the clip time is (n - 1) × 0.02 s.
INSTANTIATE_TEST_SUITE_P(Passes, ClipPlayerEventPassTest,
                         ::testing::Values(EventCase{"Once", 0.0, 30, 1}, EventCase{"Once", 0.05, 30, 1},
                                           EventCase{"Once", 0.1, 30, 1}, EventCase{"ClampForever", 0.1, 30, 1},
                                           EventCase{"Loop", 0.05, 18, 3}, EventCase{"Loop", 0.05, 19, 4},
                                           EventCase{"Loop", 0.0, 18, 4}, EventCase{"Loop", 0.1, 18, 3}));

TEST_F(ClipPlayerTest, AHandlerThatPlaysAnotherClipEndsTheOldClipsEvents) {
  player->AddClip(ClipFromJson(R"({"name": "Two", "length": 0.1, "events": [[0.02, "Switch"], [0.02, "Ping"]]})"));
  player->onEvent.Subscribe([this](const std::string& name) {
    // Both events sit at 0.02 s and Switch comes first. Starting A from its handler drops what the
    // old clip still had to report on that frame, so Ping is neither called nor recorded.
    if (name == "Switch") player->Play("A");
  });
  player->Play("Two");
  Tick(3);
  EXPECT_EQ(events, std::vector<std::string>{"Switch"});
  EXPECT_EQ(recorder->pings, 0);
  EXPECT_TRUE(player->IsPlaying("A"));
}

TEST_F(ClipPlayerTest, SpeedScalesTimeAndNegativeSpeedPlaysBackwardFromTheEnd) {
  player->speed = 2;
  player->Play("Slide");
  // At double speed the frames show 0, 0.04 and 0.08 s, and the fourth passes the end at 0.1 s.
  Tick(3);
  EXPECT_TRUE(player->IsPlaying());
  Tick();
  EXPECT_FALSE(player->IsPlaying());

  // Backward play starts from the end: the first frame shows 0.1 s, five more bring the clip to 0,
  // and arriving there counts as finishing.
  player->speed = -1;
  player->Play("Slide");
  Tick();
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0.4f));
  Tick(5);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(finished, (std::vector<std::string>{"Slide", "Slide"}));
}

TEST_F(ClipPlayerTest, TimeScaleZeroFreezesThePlayer) {
  player->Play("Slide");
  Tick(3);
  world.time().SetTimeScale(0);
  Tick(20);
  EXPECT_NEAR(player->time(), 0.04, 1e-9);
  EXPECT_NEAR(drawer->localPosition().z, 0.16f, 1e-5f);
  world.time().SetTimeScale(1);
  // From 0.04 s the clip needs three more frames to reach 0.1 s; the time spent at scale 0 is not
  // made up.
  Tick(3);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, DisabledPlayerOrInactiveObjectKeepsItsPlace) {
  player->Play("Slide");
  Tick(2);
  player->SetEnabled(false);
  Tick(10);
  EXPECT_NEAR(player->time(), 0.02, 1e-9);
  player->SetEnabled(true);
  // The first frame back adds a single 0.02 s; the ten frames spent disabled are not caught up.
  // The same holds below for the inactive object.
  Tick();
  EXPECT_NEAR(player->time(), 0.04, 1e-9);

  cabinet->SetActive(false);
  Tick(10);
  cabinet->SetActive(true);
  Tick();
  EXPECT_NEAR(player->time(), 0.06, 1e-9);
}

TEST_F(ClipPlayerTest, StopKeepsThePoseAndClearsTheQueue) {
  player->Play("Slide");
  player->PlayQueued("A");
  Tick(3);
  // Had A stayed queued, twenty frames would have let it play to its end and show up in finished.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  Tick(20);
  EXPECT_NEAR(drawer->localPosition().z, 0.16f, 1e-5f);
  EXPECT_TRUE(finished.empty());
}

TEST_F(ClipPlayerTest, StopByNameDropsItAndTheNextQueuedClipStarts) {
  player->Play("A");
  player->PlayQueued("B");
  player->PlayQueued("C");
  player->Stop("B");
  player->Stop("X");  // neither playing nor queued: nothing changes
  EXPECT_TRUE(player->IsPlaying("A"));
  // No tick is needed: stopping the playing clip starts the next one in the queue right away, and
  // that is C because B has been taken out.
  player->Stop("A");
  EXPECT_TRUE(player->IsPlaying("C"));
}

TEST_F(ClipPlayerTest, MissingClipWarnsAndPlayReturnsFalse) {
  Log::Capture capture;
  EXPECT_FALSE(player->Play("Nope"));
  EXPECT_FALSE(player->PlayQueued("Nope"));
  // Without a name Play turns to the default clip, which this player does not have.
  EXPECT_FALSE(player->Play());
  EXPECT_TRUE(capture.Contains("has no default clip"));
  // One line from Play and one from PlayQueued: this warning is repeated for the same name.
  EXPECT_EQ(capture.Count("no clip 'Nope'"), 2u);
  EXPECT_EQ(player->clip("Nope"), nullptr);
}

// The track refers to its component by the text "Fader", the name registered here.
TEST_F(ClipPlayerTest, ActiveAndFieldTracks) {
  world.types().Register<Fader>("Fader");
  GameObject* light = world.CreateGameObject("Light", cabinet->transform());
  Fader* fader = light->AddComponent<Fader>();
  light->SetActive(false);
  player->AddClip(ClipFromJson(R"({"name": "Glow", "length": 0.1, "tracks": [
      {"path": "Light", "property": "active", "keys": [[0, false], [0.04, true]]},
      {"path": "Light", "property": "Fader.alpha", "keys": [[0, 0], [0.1, 1]]}]})"));
  player->Play("Glow");
  // At 0.02 s the key at 0.04 s has not come yet, and active steps rather than blends. The next
  // frame reaches it and puts alpha at 0.04 / 0.1 = 0.4.
  Tick(2);
  EXPECT_FALSE(light->activeSelf());
  Tick();
  EXPECT_TRUE(light->activeSelf());
  EXPECT_NEAR(fader->alpha, 0.4f, 1e-5f);
  Tick(3);
  EXPECT_EQ(fader->alpha, 1.0f);
}

TEST_F(ClipPlayerTest, UnresolvedTracksWarnOnceAndTheRestStillPlays) {
  Log::Capture capture;
  player->AddClip(ClipFromJson(R"({"name": "Partly", "length": 0.1, "tracks": [
      {"path": "Lid", "property": "localPosition", "keys": [[0, [0, 1, 0]]]},
      {"path": "Drawer", "property": "Fader.alpha", "keys": [[0, 1]]},
      {"path": "Drawer", "property": "localPosition", "keys": [[0, [0, 2, 0]]]}]})"));
  player->Play("Partly");
  Tick(10);
  // Playing the clip a second time adds no warning. Lid does not exist and Drawer has no Fader,
  // while the third track still moves the drawer.
  player->Play("Partly");
  Tick(10);
  EXPECT_EQ(capture.Count("no child 'Lid'"), 1u);
  EXPECT_EQ(capture.Count("has no Fader.alpha"), 1u);
  EXPECT_EQ(drawer->localPosition(), Vec3(0, 2, 0));
}

TEST_F(ClipPlayerTest, ACopyHasTheClipsButPlaysOnItsOwnTree) {
  player->Play("Slide");
  Tick(2);
  // The original is at 0.02 s here, with z at 0.08. The copy takes over the clips but not the
  // playback, and its "Drawer" path leads to its own child, so the two can be moved apart.
  GameObject* copy = world.Instantiate(*cabinet);
  auto* copied = copy->GetComponent<ClipPlayer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_EQ(copied->GetClipCount(), player->GetClipCount());

  player->Stop();
  copied->Play("Slide");
  Tick(10);
  EXPECT_EQ(copy->transform()->Find("Drawer")->localPosition(), Vec3(0, 0, 0.4f));
  EXPECT_NEAR(drawer->localPosition().z, 0.08f, 1e-5f) << "the original stays where it was stopped";
}

TEST(ClipPlayerContentTest, LibraryClipsCountWithAddedOnesWhichWin) {
  World world;
  ClipPlayer* player = nullptr;
  {
    // The library name is set while the batch is open, before anything asks the player for its
    // clips.
    World::Batch batch(world);
    player = world.CreateGameObject("Door")->AddComponent<ClipPlayer>();
    player->library = "house/Doors";
  }
  EXPECT_EQ(player->GetClipCount(), 2);
  // The library holds two clips and DoorOpen is one of them, so the added clip takes its place
  // under that name without raising the count. Knock is new and makes 3, and DoorClose still comes
  // from the library.
  player->AddClip(ClipFromJson(R"({"name": "DoorOpen", "length": 3})"));
  player->AddClip(ClipFromJson(R"({"name": "Knock", "length": 1})"));
  EXPECT_EQ(player->GetClipCount(), 3);
  ASSERT_NE(player->clip("DoorOpen"), nullptr);
  EXPECT_DOUBLE_EQ(player->clip("DoorOpen")->length, 3);
  EXPECT_DOUBLE_EQ(player->clip("DoorClose")->length, 1);
}

TEST(ClipPlayerContentTest, MissingLibraryWarnsAndNothingPlays) {
  World world;
  Log::Capture capture;
  ClipPlayer* player = nullptr;
  {
    // The warning about the library is already logged once the batch has closed, ahead of the
    // first Play.
    World::Batch batch(world);
    player = world.CreateGameObject("Door")->AddComponent<ClipPlayer>();
    player->library = "house/NoSuchLibrary";
  }
  EXPECT_TRUE(capture.Contains("clip library 'house/NoSuchLibrary' not found"));
  EXPECT_FALSE(player->Play("DoorOpen"));
  EXPECT_TRUE(capture.Contains("no clip 'DoorOpen' in library 'house/NoSuchLibrary'"));
  EXPECT_EQ(player->GetClipCount(), 0);
}

}  // namespace
}  // namespace engine
