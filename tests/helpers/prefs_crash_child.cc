// Saves forever into the preference store at argv[1] so a test can kill it mid-save.
// Each round i sets "a", "b", "c" (a few hundred bytes naming i) and "n" = i, saves, and only
// then prints i on its own line, so the parent knows round i is durable.
#include <cstdio>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

// The durability test rebuilds these to check what it reads; keep the two in step.
std::string Payload(char name, int round) {
  std::string text = std::string(1, name) + ":" + std::to_string(round) + ":";
  while (text.size() < 300) text += std::to_string(round) + ",";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
    return 2;
  }
  engine::SqlitePreferenceStore store(argv[1]);
  for (int round = 1;; ++round) {
    store.SetString("a", Payload('a', round));
    store.SetString("b", Payload('b', round));
    store.SetString("c", Payload('c', round));
    store.SetInt("n", round);
    if (!store.Save()) return 3;
    std::printf("%d\n", round);
    std::fflush(stdout);
  }
}
