#pragma once

#include <memory>
#include <string>

#include "platform/engine/texture.h"

namespace engine {

// The file of Liberation Sans, the system font; empty when it is not installed.
std::string systemFontPath();

// The text in white, from a cache. Null when there is nothing to show.
std::shared_ptr<const Texture> typeset(const std::string& text, int size);

}  // namespace engine
