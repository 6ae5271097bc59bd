#pragma once

#include <optional>
#include <string_view>

#include "platform/activity/activity.h"

namespace tamo_lib {

/// Calls a static method of the activity. Answers nothing when the activity has no such method.
inline std::optional<int> callActivity(std::string_view name, std::string_view signature,
                                       const activity::Argument& argument = {}) {
  const activity::Method* method = activity::findStaticMethod(name, signature);
  if (method == nullptr) return std::nullopt;
  return method->call(argument);
}

}  // namespace tamo_lib
