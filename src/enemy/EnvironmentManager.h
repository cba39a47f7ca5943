#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace game {

/// What an activity spot is for; a label the scientist does not act on.
#define GAME_ENEMY_ACTIVITY_VALUES(X) X(None, 0) X(DoorBell, 1) X(Piano, 2)
ENGINE_ENUM(EnemyActivity, int32_t, GAME_ENEMY_ACTIVITY_VALUES)

/// The animation the scientist plays at an activity spot.
#define GAME_ACTIVITY_ANIMATION_VALUES(X) X(PlayingPiano, 0) X(EnemyAlert, 1) X(ChinItching, 2) X(HandTest, 3)
ENGINE_ENUM(ActivityAnimation, int32_t, GAME_ACTIVITY_ANIMATION_VALUES)

/// The house's roam data for the scientist: search points per floor (a point's children are its
/// sub-points, where he works) and activity spots. Entry 0 of the activities is the door bell,
/// which he only walks to when the bell rings. Scene data only; nothing here runs.
class EnvironmentManager : public engine::Component {
 public:
  struct Activity {
    EnemyActivity activityName = EnemyActivity::None;
    /// The spot; its rotation is the facing he takes there.
    engine::Ref<engine::Transform> activityTransform;
    std::string activitySFX;
    ActivityAnimation activityAnimations = ActivityAnimation::PlayingPiano;

    static void Describe(engine::TypeBuilder<Activity>& t) {
      t.Field("activityName", &Activity::activityName)
          .Field("activityTransform", &Activity::activityTransform)
          .Field("activitySFX", &Activity::activitySFX)
          .Field("activityAnimations", &Activity::activityAnimations);
    }
  };

  struct Environments {
    std::string environmentName;
    std::vector<engine::Ref<engine::Transform>> FirstFloorSearch;
    std::vector<engine::Ref<engine::Transform>> GroundFloorSearch;
    std::vector<Activity> activities;

    static void Describe(engine::TypeBuilder<Environments>& t) {
      t.Field("environmentName", &Environments::environmentName)
          .Field("FirstFloorSearch", &Environments::FirstFloorSearch)
          .Field("GroundFloorSearch", &Environments::GroundFloorSearch)
          .Field("activities", &Environments::activities);
    }
  };

  Environments environments;

  static void Describe(engine::TypeBuilder<EnvironmentManager>& t) {
    t.Field("environments", &EnvironmentManager::environments);
  }
};

}  // namespace game
