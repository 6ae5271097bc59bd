#pragma once

#include "platform/engine/application.h"

/// What the engine calls at launch and when the game leaves and re-enters the foreground.
class AppShell : public engine::Application {
 public:
  bool onLaunched() override;
  void onBackground() override;
  void onForeground() override;
  engine::SurfaceAttributes surfaceAttributes() const override;
};
