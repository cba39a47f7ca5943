// Reads arbitrary bytes into a record with every supported field type; writing that record and
// reading the text back must give the same record, so writing it again gives the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/prefs/RecordJson.h"

namespace {

enum class Status : std::uint8_t { None, Started, Completed };
enum class Wide : std::int64_t { Low = -1, High = 1 };
enum Plain : std::int16_t { PlainA, PlainB };

struct Everything {
  std::int32_t i32 = 0;
  std::int64_t i64 = 0;
  std::uint32_t u32 = 0;
  std::uint64_t u64 = 0;
  std::int8_t i8 = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  Status status{};
  Wide wide{};
  Plain plain{};

  static constexpr auto RecordFields() {
    using engine::RecordField;
    return std::make_tuple(RecordField("i32", &Everything::i32), RecordField("i64", &Everything::i64),
                           RecordField("u32", &Everything::u32), RecordField("u64", &Everything::u64),
                           RecordField("i8", &Everything::i8), RecordField("f", &Everything::f),
                           RecordField("d", &Everything::d), RecordField("b", &Everything::b),
                           RecordField("s", &Everything::s), RecordField("status", &Everything::status),
                           RecordField("wide", &Everything::wide), RecordField("plain", &Everything::plain));
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Warnings about bad fields are expected on every input; formatting them would only slow fuzzing.
  engine::Log::SetLevel(engine::LogLevel::Off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Everything first;
  engine::FromRecordJson(text, first);
  const std::string written = engine::ToRecordJson(first);

  Everything second;
  if (!engine::FromRecordJson(written, second)) std::abort();
  if (engine::ToRecordJson(second) != written) std::abort();
  return 0;
}
