#pragma once

namespace engine {
class Node;
}

struct Lib_GameManager {
  /// The one layer of the running scene, and the parent of everything that is shown.
  static inline engine::Node* game_layer = nullptr;
};
