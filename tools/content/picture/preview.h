#pragma once

#include "core/section.h"
#include "picture/library.h"

namespace content {

// A contact sheet of one source: its drawings, their palette variants and its animations.
void previewPictures(const PictureFile& file, const PreviewRequest& request);

}  // namespace content
