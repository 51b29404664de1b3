#pragma once
// Growth helpers for authored arrays (std::vector here). An index outside the
// array is a warning in the debug log and leaves the array as it was.
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace vt {

class ArrayHelper {
 public:
  // Appends a default-constructed element and returns it (the reference lasts
  // until the array next grows).
  template <typename T>
  static T& AddArrayElement(std::vector<T>& array) {
    array.emplace_back();
    return array.back();
  }

  template <typename T>
  static T& AddArrayElement(std::vector<T>& array, T element) {
    array.push_back(std::move(element));
    return array.back();
  }

  // A missing array becomes a one-element array.
  template <typename T>
  static T& AddArrayElement(std::optional<std::vector<T>>& array, T element) {
    if (!array) array.emplace();
    return AddArrayElement(*array, std::move(element));
  }

  template <typename T>
  static void DeleteArrayElement(std::vector<T>& array, long long index) {
    if (index < 0 || index >= static_cast<long long>(array.size())) {
      LogWarning("invalid index in DeleteArrayElement: " + std::to_string(index));
      return;
    }
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(index));
  }
};

}  // namespace vt
