#pragma once

#include "platform/prefs/TablePreferenceStore.h"

namespace engine {

/// A preference store that lives in memory only; the backend for unit tests.
/// Save() always succeeds and is counted, so tests can check that code saves when it should.
class MemoryPreferenceStore final : public TablePreferenceStore {
 public:
  bool Save() override;

  /// How many times Save() was called.
  int SaveCount() const { return saveCount_; }

 private:
  int saveCount_ = 0;
};

}  // namespace engine
