/*
 * Checks when the in-memory store counts a save and when it reports unsaved changes. A setter or
 * delete marks the store as changed only if it alters the stored content, and Save clears that
 * mark.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

TEST(MemoryPreferenceStoreTest, CountsSavesAndTracksUnsavedChanges) {
  MemoryPreferenceStore store;
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_FALSE(store.HasUnsavedChanges());

  store.SetInt("Coins", 10);
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.SaveCount(), 1);
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetInt("Coins"), 10);

  // Saving with nothing pending still succeeds and is still counted, so SaveCount measures calls
  // and not actual changes.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.SaveCount(), 2);
}

// Game code that stores the same value every frame must not turn every frame into a write.
TEST(MemoryPreferenceStoreTest, OnlyRealChangesArePending) {
  struct Case {
    const char* what;
    std::function<void(MemoryPreferenceStore&)> change;
    bool pending;
  };
  // Sameness covers type and bits: -0.0 equals 0.0 in a float comparison but still counts as a
  // change, as does the text 1 in place of the integer 1.
  const Case cases[] = {
      {"same int", [](auto& s) { s.SetInt("i", 1); }, false},
      {"other int", [](auto& s) { s.SetInt("i", 2); }, true},
      {"same float", [](auto& s) { s.SetFloat("f", 0.5f); }, false},
      {"negative zero for zero", [](auto& s) { s.SetFloat("z", -0.0f); }, true},
      {"same string", [](auto& s) { s.SetString("s", "x"); }, false},
      {"same text as another type", [](auto& s) { s.SetString("i", "1"); }, true},
      {"delete a missing key", [](auto& s) { s.DeleteKey("missing"); }, false},
      {"delete a key", [](auto& s) { s.DeleteKey("s"); }, true},
      {"delete all", [](auto& s) { s.DeleteAll(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferenceStore store;
    store.SetInt("i", 1);
    store.SetFloat("f", 0.5f);
    store.SetFloat("z", 0.0f);
    store.SetString("s", "x");
    // Without this save the four setters above would leave changes pending and hide the effect of
    // the case.
    store.Save();
    c.change(store);
    EXPECT_EQ(store.HasUnsavedChanges(), c.pending);
  }
}

}  // namespace
}  // namespace engine
