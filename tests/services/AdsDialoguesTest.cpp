/*
 * Opens the ad manager's dialogues, presses their buttons by name and checks what each press
 * leaves behind: an opened page, a stored preference, a quit request or just a closed dialogue.
 * The dialogues, their text and their buttons are read from the live objects, so the tests cover
 * what the player would see. Several tests open the same dialogue twice, because whether it may
 * appear again depends on what the first answer stored or reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestFixture.h"

namespace game {
namespace {

class AdsDialoguesTest : public ads_testing::AdsFixture {
 protected:
  /// The buttons of an open dialogue as "name=label", in order.
  std::vector<std::string> Buttons(std::string_view title) const {
    std::vector<std::string> out;
    Note* note = OpenNote(title);
    // With no open dialogue of that title the list stays empty, so the test's comparison fails
    // with a readable message.
    if (!note) return out;
    for (int i = 0; i < note->buttonParent->childCount(); ++i) {
      engine::Transform* button = note->buttonParent->GetChild(i);
      // A button without this child is listed with a question mark and keeps its place in the
      // order.
      engine::Transform* label = button->Find("Lbl");
      out.push_back(button->gameObject()->name() + "=" +
                    (label ? label->gameObject()->GetComponent<engine::Text>()->text : std::string("?")));
    }
    return out;
  }
};

TEST_F(AdsDialoguesTest, TheTermsAreAskedUntilAccepted) {
  // Open dialogues are listed as title, colon and text, while Buttons and Press find one by its
  // title alone. The text is compared character for character, so a change to the shown wording
  // has to be made here too.
  const std::string terms =
      "Terms and Conditions: Prankhouse is a free to play game. This product is subject to our terms of services and "
      "privacy policy. Press OK to accept the terms and conditions and priavcy policy";
  ads->ShowConsetDialoug();
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{terms});
  EXPECT_EQ(Buttons("Terms and Conditions"), (std::vector<std::string>{"PrivacyPolicy=Terms & Condition", "Ok=Ok"}));

  // The policy opens; the dialogue closes without storing an answer, so it comes again.
  Press("Terms and Conditions", "PrivacyPolicy");
  EXPECT_EQ(urls->Opened(), std::vector<std::string>{"https://www.prankhousegame.com/privacy-policy"});
  EXPECT_TRUE(OpenNotes().empty());
  EXPECT_FALSE(prefs->HasKey("consetGDPR"));
  ads->ShowConsetDialoug();
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{terms});

  // A higher save count and nothing left unsaved show that the answer was written out at the
  // press, not merely set in memory.
  const int savesBefore = prefs->SaveCount();
  Press("Terms and Conditions", "Ok");
  EXPECT_EQ(prefs->GetInt("consetGDPR"), 1);
  EXPECT_GT(prefs->SaveCount(), savesBefore);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  EXPECT_TRUE(OpenNotes().empty());
  // With the answer stored, the same call now opens nothing.
  ads->ShowConsetDialoug();
  EXPECT_TRUE(OpenNotes().empty());
}

TEST_F(AdsDialoguesTest, RateUsOpensTheStorePageAndSkipDoesNothing) {
  // Set before the dialogue is used, since the rate button is expected to open exactly this page.
  UserPrefs::appLink = "https://store.example/prankhouse";
  ads->ShowRateDialoug();
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{"Rate Us: Did you like our game? Then rate our game."});
  EXPECT_EQ(Buttons("Rate Us"), (std::vector<std::string>{"RateUs=Rate Us", "Skip=Skip"}));
  Press("Rate Us", "Skip");
  EXPECT_TRUE(urls->Opened().empty());
  EXPECT_TRUE(OpenNotes().empty());

  // Skipping stores no refusal, so the dialogue can be asked for again straight away.
  ads->ShowRateDialoug();
  Press("Rate Us", "RateUs");
  EXPECT_EQ(urls->Opened(), std::vector<std::string>{"https://store.example/prankhouse"});
  EXPECT_TRUE(OpenNotes().empty());
}

TEST_F(AdsDialoguesTest, TheExitMenuOpensOnceAtATimeAndYesQuits) {
  ads->ShowExitMenu();
  // The second request finds the menu open and must not stack another one on top.
  ads->ShowExitMenu();
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{"Exit Game: Do you really want to exit this game?"});
  EXPECT_EQ(Buttons("Exit Game"), (std::vector<std::string>{"Yes=Yes", "No=No"}));
  EXPECT_TRUE(ads->DisplayExitDialoug);

  Press("Exit Game", "No");
  // Pressing No has to clear this flag, because it marks the menu as open. The next request then
  // shows the menu again.
  EXPECT_FALSE(ads->DisplayExitDialoug);
  EXPECT_FALSE(quit->requested());

  ads->ShowExitMenu();
  Press("Exit Game", "Yes");
  EXPECT_TRUE(quit->requested());
}

TEST_F(AdsDialoguesTest, WithoutADialogueTheExitMenuCanStillOpenLater) {
  engine::Ref<engine::GameObject> noteTemplate = router->noteObj;
  // Without a template no menu can appear, so the flag must stay false. If it were set anyway, the
  // guard against a second menu would refuse every later request, even with the template back in
  // place.
  router->noteObj = nullptr;
  ads->ShowExitMenu();
  EXPECT_FALSE(ads->DisplayExitDialoug);
  router->noteObj = noteTemplate;
  ads->ShowExitMenu();
  EXPECT_EQ(OpenNotes().size(), 1u);
}

TEST_F(AdsDialoguesTest, NoInternetConnectionHasOneOk) {
  ads->NoInternetConnection();
  EXPECT_EQ(OpenNotes(), std::vector<std::string>{
                             "Request Timed Out: No internet connection detected. Please connect to an internet and "
                             "try again."});
  EXPECT_EQ(Buttons("Request Timed Out"), std::vector<std::string>{"Ok=Ok"});
  // Closing the dialogue is the only effect checked for this button.
  Press("Request Timed Out", "Ok");
  EXPECT_TRUE(OpenNotes().empty());
}

}  // namespace
}  // namespace game
