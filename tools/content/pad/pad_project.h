#pragma once

#include <span>
#include <string>
#include <vector>

#include "picture/library.h"

namespace content {

inline constexpr char kPadProjectAsset[] = "pad/voltboy_ui.ssbp";

// The virtual pad's project (platform/padanim/project.h), from the sources' "pad" blocks.
std::string compilePad(std::span<const PictureFile* const> files);

// The animations that the pad plays and the sources lack.
std::vector<std::string> missingPadAnimations(std::span<const PictureFile* const> files);

}  // namespace content
