// The names of the functions that can stand in the step slot, for tools that report on the game.
#pragma once

#include <string_view>

#include "applet/core/game_state.h"

// Empty for any other function.
std::string_view sceneName(SCENE_FUNC function);

// Null for any other name.
SCENE_FUNC findScene(std::string_view name);
