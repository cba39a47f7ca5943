/*
 * Tests the cue data by itself, with no world, audio backend or dispatcher. The first test pins
 * the numbering of SoundState, and the next ones rely on it when they demand one row per state and
 * null outside the range. After that come the shape of a row for its kind, a sample of concrete
 * rows, and the voice line values. Those values are checked twice, once through the table rows and
 * once through the name parser with names made up for the purpose.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "audio/SoundCueTable.h"
#include "core/SoundState.h"
#include "platform/Enum.h"

namespace game {
namespace {

TEST(SoundStateEnumTest, NamesAreDistinctAndNumbersRunFromZeroTo236WithoutGaps) {
  const auto values = engine::EnumValues<SoundState>();
  // Numbers 0 to 236 inclusive make 237 values. Adding a state means raising this count, the loop
  // bound below and the counts in the row test.
  EXPECT_EQ(values.size(), 237u);
  std::set<std::string_view> names;
  std::set<int32_t> numbers;
  for (const auto& entry : values) {
    // insert() reports false in second when the element was already there, which names the
    // duplicate in the failure message.
    EXPECT_TRUE(names.insert(entry.name).second) << "the name " << entry.name << " twice";
    EXPECT_TRUE(numbers.insert(static_cast<int32_t>(entry.value)).second)
        << "the number " << static_cast<int32_t>(entry.value) << " twice";
  }
  // Looks up each number rather than comparing neighbours, so the test does not depend on the
  // order in which the enum lists its values.
  for (int32_t n = 0; n <= 236; ++n) EXPECT_TRUE(numbers.count(n)) << "no state numbered " << n;
  EXPECT_EQ(numbers.size(), 237u);
}

TEST(SoundCueTableTest, EveryStateHasExactlyOneRow) {
  std::map<int32_t, int> rowsPerState;
  for (const SoundCue& cue : SoundCueTable::Rows()) {
    // An empty name marks a number that is no enumerator, such as a row made by a cast.
    EXPECT_FALSE(engine::EnumName(cue.state).empty()) << "a row for the unnamed value " << static_cast<int>(cue.state);
    ++rowsPerState[static_cast<int32_t>(cue.state)];
  }
  for (const auto& entry : engine::EnumValues<SoundState>()) {
    // operator[] creates a zero for a state that has no row, so a missing row shows as 0 and a
    // doubled one as 2.
    EXPECT_EQ(rowsPerState[static_cast<int32_t>(entry.value)], 1) << entry.name;
    const SoundCue* found = SoundCueTable::Find(entry.value);
    ASSERT_NE(found, nullptr) << entry.name;
    EXPECT_EQ(found->state, entry.value);
  }
  EXPECT_EQ(SoundCueTable::Rows().size(), 237u);
  // One past the last state and one below the first: Find must answer null for both instead of
  // reading beside the table.
  EXPECT_EQ(SoundCueTable::Find(static_cast<SoundState>(237)), nullptr);
  EXPECT_EQ(SoundCueTable::Find(static_cast<SoundState>(-1)), nullptr);
}

TEST(SoundCueTableTest, RowsAreWellFormedForTheirKind) {
  for (const SoundCue& cue : SoundCueTable::Rows()) {
    SCOPED_TRACE(std::string(engine::EnumName(cue.state)));
    switch (cue.kind) {
      case SoundCueKind::OneShot:
        EXPECT_TRUE(cue.eventPath.starts_with("event:/"));
        break;
      case SoundCueKind::Emitter:
        EXPECT_FALSE(cue.steps.empty());
        // Compares two booleans, so it fails both ways: a Set step without a parameter name, and
        // another kind of step that carries one.
        for (const SoundCueStep& step : cue.steps) EXPECT_EQ(step.kind == SoundStepKind::Set, !step.parameter.empty());
        break;
      case SoundCueKind::Behaviour:
        EXPECT_NE(cue.behaviour, CueBehaviour::None);
        break;
      case SoundCueKind::Footstep:
        // Rows cover the surfaces 1 to 5. Surface 6, the basement, is set by the Basement state
        // and by direct calls, so it is no valid row value.
        EXPECT_TRUE(cue.value >= 1 && cue.value <= 5);
        break;
      // Voice line values have their own test below, and a silent row has nothing to hold.
      case SoundCueKind::VoiceLine:
      case SoundCueKind::Silent:
        break;
    }
  }
}

TEST(SoundCueTableTest, KindsOfTheGroups) {
  struct Case {
    SoundState state;
    SoundCueKind kind;
    std::string_view path;
  };
  // A sample chosen where the name alone could mislead: ItemDetection and ThrowSound are silent,
  // and Crouch and StandtoCrouch share one event. An empty path is checked too, so rows of the
  // other kinds must not carry one.
  const Case cases[] = {
      {SoundState::ButtonClicked, SoundCueKind::OneShot, "event:/UI/Select_button"},
      {SoundState::LevelCompleted, SoundCueKind::OneShot, "event:/UI/Level_Passed"},
      {SoundState::Crouch, SoundCueKind::OneShot, "event:/Gameplay/Player_Crouch"},
      {SoundState::StandtoCrouch, SoundCueKind::OneShot, "event:/Gameplay/Player_Crouch"},
      {SoundState::StoneSlabPlaced, SoundCueKind::OneShot, "event:/Gameplay/Level_Specific_Interactions/Slab_Drop"},
      {SoundState::EnergyUsed, SoundCueKind::OneShot, "event:/UI/Energy_Refill"},
      {SoundState::RadioOff, SoundCueKind::OneShot, "event:/Gameplay/OldSchool_Tv_Off"},
      {SoundState::AriCaught, SoundCueKind::OneShot, "event:/VO_Dialgues/Busted"},
      {SoundState::GlassBrokenSound, SoundCueKind::OneShot, "event:/Gameplay/Environment_Interactions/CB_Cover"},
      {SoundState::ControlPanelLockSound, SoundCueKind::OneShot, "event:/UI/Error"},
      {SoundState::ControlPanelUnlockSound, SoundCueKind::OneShot, "event:/Gameplay/ComputerLab_Unlocked"},
      {SoundState::EnemyFootStepSound, SoundCueKind::OneShot, "event:/Gameplay/Dr_Footsteps"},
      {SoundState::NONE, SoundCueKind::Silent, ""},
      {SoundState::ItemDetection, SoundCueKind::Silent, ""},
      {SoundState::ThrowSound, SoundCueKind::Silent, ""},
      {SoundState::HintGameplay, SoundCueKind::Silent, ""},
      {SoundState::Concerete, SoundCueKind::Footstep, ""},
      {SoundState::Level13_NotLetyouSpreadYourStink_13, SoundCueKind::VoiceLine, ""},
      {SoundState::BasementAmbience, SoundCueKind::Emitter, ""},
      {SoundState::ResumeState, SoundCueKind::Emitter, ""},
      {SoundState::Sound, SoundCueKind::Behaviour, ""},
      {SoundState::SettingsStop, SoundCueKind::Behaviour, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.state)));
    const SoundCue* cue = SoundCueTable::Find(c.state);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->kind, c.kind);
    EXPECT_EQ(cue->eventPath, c.path);
  }
}

// Every level voice line with the value its name stands for.
TEST(SoundCueTableTest, VoiceLineValuesComeFromTheLevelAndTheCode) {
  const std::pair<SoundState, float> lines[] = {
      {SoundState::Level1_LetsDoThis_1, 1.0f},
      {SoundState::Level1_SuchABigHouse_11, 1.1f},
      {SoundState::Level1_GetMyBallBack_12, 1.2f},
      {SoundState::Level1_ReplaceWithFireCracker_13, 1.3f},
      {SoundState::Level2_AcuteLittleBunny_2, 2.0f},
      {SoundState::Level2_HowcanBesoCruel_21, 2.1f},
      {SoundState::Level2_WontLethimHarmthiBunny_22, 2.2f},
      {SoundState::Level2_MixthisChemicals_23, 2.3f},
      {SoundState::Level2_TasteofhisOwnMedicine_24, 2.4f},
      {SoundState::Level3_WhereYouPlacehisTools_3, 3.0f},
      {SoundState::Level3_LetsMessupthisMachine_31, 3.1f},
      {SoundState::Level3_LetsDeatachtheseWires_32, 3.2f},
      {SoundState::Level4_HowcanBesoCruel_4, 4.0f},
      {SoundState::Level4_MixthisChemicals_41, 4.1f},
      {SoundState::Level5_LetsGivehimASurprise_5, 5.0f},
      {SoundState::Level5_LetsSeeHowdealwithSpider_51, 5.1f},
      {SoundState::Level5_IneedaTape_52, 5.2f},
      {SoundState::Level5_TeachhimaLesson_53, 5.3f},
      {SoundState::Level6_ReadyforaBlackBath_6, 6.0f},
      {SoundState::Level6_WaitnWatchhisFace_61, 6.1f},
      {SoundState::Level7_DestroytheseScreens_7, 7.0f},
      {SoundState::Level7_HopethisWorks_71, 7.1f},
      {SoundState::Level8_WowARobot_8, 8.0f},
      {SoundState::Level8_ThatMustBeAEvilRobot_81, 8.1f},
      {SoundState::Level8_HowthiThingWorks_82, 8.2f},
      {SoundState::Level9_WowItsHot_9, 9.0f},
      {SoundState::Level9_WillneverforgetThisChair_91, 9.1f},
      {SoundState::Level10_LetsPutOilOnStairs_10, 10.0f},
      {SoundState::Level10_TeachhimaLesson_101, 10.1f},
      {SoundState::Level11_WhereishisLabCoat_11, 11.0f},
      {SoundState::Level11_ThisItchingPowdermustWork_111, 11.1f},
      {SoundState::Level11_ReadyforsomeItchyItch_112, 11.2f},
      {SoundState::Level12_WhereYouPlacehisTools_12, 12.0f},
      {SoundState::Level12_ThesePipesareRusty_121, 12.1f},
      {SoundState::Level12_ThatwasALotofWork_122, 12.2f},
      {SoundState::Level13_NotLetyouSpreadYourStink_13, 13.0f},
  };
  size_t voiceLineRows = 0;
  for (const SoundCue& cue : SoundCueTable::Rows())
    if (cue.kind == SoundCueKind::VoiceLine) ++voiceLineRows;
  // Ties the list to the table: a voice line row added without an entry here fails on the count,
  // although the loop below would never visit it.
  EXPECT_EQ(voiceLineRows, std::size(lines));
  for (const auto& [state, value] : lines) {
    SCOPED_TRACE(std::string(engine::EnumName(state)));
    const SoundCue* cue = SoundCueTable::Find(state);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->kind, SoundCueKind::VoiceLine);
    // Tenths have no exact binary form, so the value is compared with a margin.
    EXPECT_NEAR(cue->value, value, 1e-5);
  }
}

TEST(SoundCueTableTest, NamesThatAreNoVoiceLineHaveNoValue) {
  // Each name breaks the pattern differently: no level number, no code, a last part that is no
  // number, a letter for the level, a code that starts with another level (31 after Level2) or is
  // shorter than the level (1 after Level12), an empty code, and a trailing letter.
  for (std::string_view name : {"ButtonClicked", "Level", "Level1", "Level1_Words", "LevelX_Words_1", "Level2_Words_31",
                                "Level12_Words_1", "Level1_Words_", "Level1__1x"}) {
    EXPECT_EQ(SoundCueTable::VoiceLineValue(name), std::nullopt) << name;
  }
  // Neither this name nor the next is a SoundState, so the value must come from the text itself.
  // Level20 with code 207 leaves the digit 7 after the level, hence 20.7.
  EXPECT_EQ(SoundCueTable::VoiceLineValue("Level4_Words_4"), 4.0f);
  EXPECT_NEAR(*SoundCueTable::VoiceLineValue("Level20_Words_207"), 20.7f, 1e-5);
}

}  // namespace
}  // namespace game
