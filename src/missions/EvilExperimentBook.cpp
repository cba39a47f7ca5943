/*
 * Runs a level in which a book is laid on a table, opened, given a funny page, glued, closed and
 * put on a rack. Pickups and operated objects arrive through the task methods, while uses of a
 * held object arrive through the mission check, which calls some of the same task methods. Both
 * sides share one set of flags, and most task methods test their own flag first so that a repeat
 * does not advance twice. The book on the table is a separate object from the carried one, hidden
 * at the start and animated through triggers.
 */
#include "missions/EvilExperimentBook.h"

#include "core/SoundState.h"
#include "gameplay/ControlPanel.h"
#include "gameplay/PlayerController.h"
#include "missions/MissionActions.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/indicators/TargetIndicator.h"
#include "platform/physics/Collider.h"

namespace game {

namespace act = mission_actions;

void EvilExperimentBook::Describe(engine::TypeBuilder<EvilExperimentBook>& t) {
  DescribeMission(t);
  t.Field("isEvilBookPicked", &EvilExperimentBook::isEvilBookPicked)
      .Field("isEvilBookPlaced", &EvilExperimentBook::isEvilBookPlaced)
      .Field("isEvilBookOpen", &EvilExperimentBook::isEvilBookOpen)
      .Field("isFunnyPagePicked", &EvilExperimentBook::isFunnyPagePicked)
      .Field("isFunnyPagePlaced", &EvilExperimentBook::isFunnyPagePlaced)
      .Field("isGluePicked", &EvilExperimentBook::isGluePicked)
      .Field("isFunnyPageFixed", &EvilExperimentBook::isFunnyPageFixed)
      .Field("isBookClosed", &EvilExperimentBook::isBookClosed)
      .Field("bookObj", &EvilExperimentBook::bookObj)
      .Field("funnyPages", &EvilExperimentBook::funnyPages)
      .Field("glueObj", &EvilExperimentBook::glueObj)
      .Field("evilBookTarget", &EvilExperimentBook::evilBookTarget)
      .Field("placementTarget", &EvilExperimentBook::placementTarget)
      .Field("funnyPagesTarget", &EvilExperimentBook::funnyPagesTarget)
      .Field("glueTarget", &EvilExperimentBook::glueTarget)
      .Operation("TaskOneCompleted", &EvilExperimentBook::TaskOneCompleted)
      .Operation("TaskTwoCompleted", &EvilExperimentBook::TaskTwoCompleted)
      .Operation("TaskBookCompleted", &EvilExperimentBook::TaskBookCompleted)
      .Operation("TaskFunnyPageCompleted", &EvilExperimentBook::TaskFunnyPageCompleted)
      .Operation("TaskGluePickedCompleted", &EvilExperimentBook::TaskGluePickedCompleted)
      .Operation("TaskFunnyPageFixedCompleted", &EvilExperimentBook::TaskFunnyPageFixedCompleted)
      .Operation("TaskCloseBookCompleted", &EvilExperimentBook::TaskCloseBookCompleted)
      .Operation("BookCloseDelay", &EvilExperimentBook::BookCloseDelay)
      .Operation("BookRackInStart", &EvilExperimentBook::BookRackInStart);
}

// An assigned bookObj is kept, and the house path is only the fallback. The reference has to be
// settled before the next two steps, because both the hiding and the animator lookup work on it.
void EvilExperimentBook::StartLevel() {
  levelClips = gameObject()->GetComponent<engine::ClipPlayer>();
  // The study's book lies on the table only once the player has laid it there.
  if (!bookObj) bookObj = act::HouseObject(world(), "House/Study/Book");
  act::SetActive(bookObj.Get(), false);
  bookAnimator = act::AnimatorOf(bookObj.Get());
}

std::vector<MissionLevel::FlagEntry> EvilExperimentBook::Flags() {
  return {{"isEvilBookPicked", &isEvilBookPicked},   {"isEvilBookPlaced", &isEvilBookPlaced},
          {"isEvilBookOpen", &isEvilBookOpen},       {"isFunnyPagePicked", &isFunnyPagePicked},
          {"isFunnyPagePlaced", &isFunnyPagePlaced}, {"isGluePicked", &isGluePicked},
          {"isFunnyPageFixed", &isFunnyPageFixed},   {"isBookClosed", &isBookClosed},
          {"isBookOnRack", &isBookOnRack}};
}

std::vector<MissionLevel::SlotRule> EvilExperimentBook::Slots() const {
  return {{{"EvilBook"}}, {{"EvilBook", "Glue", "FunnyPages"}}};
}

// In each rule the first condition holds while that step is the one to do, and the second once it
// is done. The funny pages wait for the opened book and the glue waits for the placed page, so
// their markers follow the order of the steps.
std::vector<MissionLevel::IndicatorRule> EvilExperimentBook::Indicators() {
  return {
      {"evilBookTarget", &evilBookTarget, [this] { return !isEvilBookPicked; }, [this] { return isEvilBookPicked; }},
      {"placementTarget", &placementTarget, [this] { return isEvilBookPicked && !isEvilBookPlaced; },
       [this] { return isEvilBookPlaced; }},
      {"funnyPagesTarget", &funnyPagesTarget, [this] { return isEvilBookOpen && !isFunnyPagePicked; },
       [this] { return isFunnyPagePicked; }},
      {"glueTarget", &glueTarget, [this] { return isFunnyPagePlaced && !isGluePicked; },
       [this] { return isGluePicked; }},
  };
}

std::vector<MissionLevel::HideName> EvilExperimentBook::HideNames() const {
  return {{"Glue"}, {"EvilBook"}, {"FunnyPages"}, {"BookPlacement", true}};
}

std::vector<MissionLevel::ThrowItem> EvilExperimentBook::ThrowItems() {
  return {{"Glue", &glueTarget}, {"EvilBook", &evilBookTarget}, {"FunnyPages", &funnyPagesTarget}};
}

void EvilExperimentBook::TaskOneCompleted() {
  Hud();
  if (isEvilBookPicked) return;
  AdvanceSubObjective();
  isEvilBookPicked = true;
}

// Laying the book down does not advance the sub-objective; the next advance comes when
// TaskBookCompleted opens the book.
void EvilExperimentBook::TaskTwoCompleted() {
  Hud();
  if (isEvilBookPlaced) return;
  isEvilBookPlaced = true;
  act::SetActive(bookObj.Get(), true);
  Cue(SoundState::PlaceBook);
}

// Works in two phases, chosen by the flags. The first call opens the book and returns, so one call
// never both opens it and places the page, even if the pages are already picked. A later call
// places the page if it has been picked, and once it is placed further calls change nothing.
void EvilExperimentBook::TaskBookCompleted() {
  Hud();
  if (!isEvilBookOpen) {
    isEvilBookOpen = true;
    // Only the one collider that GetComponent returns is removed, and the book object itself stays
    // for the animation.
    if (bookObj)
      if (auto* collider = bookObj->GetComponent<engine::Collider>()) world().Destroy(collider);
    if (bookAnimator) bookAnimator->SetTrigger("Off");
    act::SetActive(funnyPages.Get(), true);
    AdvanceSubObjective();
    Cue(SoundState::PageTear);
    return;
  }
  if (isFunnyPagePicked && !isFunnyPagePlaced) {
    isFunnyPagePlaced = true;
    if (bookAnimator) bookAnimator->SetTrigger("On");
    act::SetActive(glueObj.Get(), true);
    AdvanceSubObjective();
    // Glue taken before the page was placed did not advance in TaskGluePickedCompleted, so both
    // steps are counted here: one advance for the page and one for the glue.
    if (isGluePicked) AdvanceSubObjective();
  }
}

// Sets the flag without advancing; the sub-objective moves when TaskBookCompleted places the page.
void EvilExperimentBook::TaskFunnyPageCompleted() {
  Hud();
  isFunnyPagePicked = true;
}

// Counts as progress at once only if the page is already placed. Otherwise just the flag is kept,
// and TaskBookCompleted adds the missing advance later.
void EvilExperimentBook::TaskGluePickedCompleted() {
  Hud();
  if (isGluePicked) return;
  isGluePicked = true;
  if (isFunnyPagePlaced) AdvanceSubObjective();
}

// Does not test for the placed page itself; the mission check does that before calling.
void EvilExperimentBook::TaskFunnyPageFixedCompleted() {
  Hud();
  if (isFunnyPageFixed) return;
  isFunnyPageFixed = true;
  if (levelClips) levelClips->Play("TableGluePour");
  AdvanceSubObjective();
  Cue(SoundState::Applyglue);
}

void EvilExperimentBook::TaskCloseBookCompleted() {
  Hud();
  if (isBookClosed) return;
  isBookClosed = true;
  // The trigger is fired after a delay of 1.5, but the flag and the sub-objective change
  // immediately. The method is called by name, so a rename has to change this string and the entry
  // in Describe together.
  Invoke("BookCloseDelay", 1.5);
  AdvanceSubObjective();
}

void EvilExperimentBook::BookCloseDelay() {
  if (bookAnimator) bookAnimator->SetTrigger("BookClose");
}

void EvilExperimentBook::BookRackInStart() {
  if (levelClips) levelClips->Play("BookRackIn");
}

void EvilExperimentBook::MissionCheck(engine::GameObject* objectInSightTemp, engine::GameObject* objectInHandTemp) {
  EvilBookLevelMissionCheck(objectInSightTemp, objectInHandTemp);
}

// Pairs the names of the held and the seen object. Pairs that match no branch neither advance nor
// fail the level, though isReveal is set on the panel for them as well.
void EvilExperimentBook::EvilBookLevelMissionCheck(engine::GameObject* objectInSightTemp,
                                                   engine::GameObject* objectInHandTemp) {
  if (!objectInSightTemp || !objectInHandTemp) return;
  Hud();
  ControlPanel* panel = Panel();
  if (panel) panel->isReveal = true;
  const std::string held = objectInHandTemp->name();
  const std::string sight = objectInSightTemp->name();
  // The carried book is hidden and TaskTwoCompleted shows the table's own book, so the swap looks
  // like one book being put down.
  if (held == "EvilBook" && sight == "BookPlacement") {
    // The book on the table is the level's own; the carried one goes out of sight.
    objectInHandTemp->SetActive(false);
    TaskTwoCompleted();
    Cue(SoundState::PlaceBook);
    RevealTarget(nullptr);
  } else if (held == "FunnyPages" && sight == "BookPlacement") {
    objectInHandTemp->SetActive(false);
    TaskBookCompleted();
    RevealTarget(nullptr);
  } else if (held == "Glue" && sight == "BookPlacement") {
    // Glue is a wrong step until the page lies in the book. In that case the level fails and the
    // glue stays in the hand, because it is hidden only on the successful path.
    if (isFunnyPagePlaced) {
      objectInHandTemp->SetActive(false);
      TaskFunnyPageFixedCompleted();
      act::SetCollider(objectInSightTemp, false);
      RevealTarget(nullptr);
    } else {
      FailLevel();
    }
  } else if (held == "EvilBook" && sight == "BookRack") {
    // The rack clip plays before the result is decided, so it is started for a failed attempt too.
    BookRackInStart();
    if (isFunnyPageFixed) {
      isBookOnRack = true;
      RevealTarget(nullptr);
      objectInSightTemp->SetTag("LevelCompleted");
      // If the rack has a child with this name, it replaces the player's object in sight before
      // the enemy is sent off. Without such a child the object in sight stays as it was.
      if (panel && panel->playerController)
        if (engine::Transform* spot = objectInSightTemp->transform()->Find("GameObject"))
          panel->playerController->objectInSight = spot->gameObject();
      if (panel) panel->MoveEnemyToObjective();
    } else {
      FailLevel();
    }
  }
}

}  // namespace game
