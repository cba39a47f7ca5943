#pragma once
// The range algorithms the code uses, for standard libraries without std::ranges' algorithms
// (the browser build's): the same calls over a whole container.
#include <algorithm>
#include <iterator>

namespace engine::ranges {

template <class Range, class Value>
auto find(Range&& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value);
}

}  // namespace engine::ranges
