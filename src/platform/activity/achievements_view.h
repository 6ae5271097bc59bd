#pragma once

#include <memory>

#include "platform/engine/node.h"

namespace activity {

// The game service's list of achievements, in two columns, filling an area of the given size.
std::shared_ptr<engine::Node> makeAchievementsView(engine::Size size);

}  // namespace activity
