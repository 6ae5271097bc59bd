#pragma once

#include "core/section.h"

namespace content {

// A contact sheet of one source: its drawings, their palette variants and its animations.
void previewPictures(const Project& project, const PreviewRequest& request);

}  // namespace content
