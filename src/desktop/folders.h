#pragma once

#include <string>

namespace desktop {

// The folder asked for or, when that is empty, the one beside the program or installed with it.
// Throws std::runtime_error when the game's assets are not there.
std::string findAssets(const std::string& asked);

// "voltboy" in the user's XDG data folder. Throws std::runtime_error when the user has no home.
std::string defaultSaveDir();

}  // namespace desktop
