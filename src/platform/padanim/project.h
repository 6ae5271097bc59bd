#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/texture.h"

// A ".ssbp" project is JSON: packs hold animations, an animation is a list of frames, and a frame
// is a list of cells drawn from first to last.
//
//   {"packs": {"btn_ok": {"btn_ok": [
//       [{"image": "buttons.png", "rect": [0, 0, 160, 160]}],
//       [{"image": "buttons.png", "rect": [160, 0, 160, 160], "offset": [0, -4], "scale": 0.9},
//        {"image": "glow.png", "opacity": 0.5}]
//   ]}}}
//
//   image    the name of a PNG in the folder "tex/" beside the project
//   rect     x, y, width, height in that picture, y down; default: all of it
//   offset   of the cell's centre from the player's position, design pixels, y up; default 0, 0
//   scale    about the cell's centre; default 1
//   opacity  0 to 1; default 1
//
// An animation moves on one frame for each frame of the game, 9 to 20 times a second, so two or
// three frames make a button press. Frame 0 is the idle look; a release plays the press backwards.
namespace padanim {

struct Cell {
  std::shared_ptr<engine::Texture> texture;
  engine::Rect source;
  engine::Vec2 offset;
  float scale = 1;
  float opacity = 1;
};

struct Animation {
  std::string pack;
  std::string name;
  std::vector<std::vector<Cell>> frames;  // At least one.
};

struct Project {
  std::vector<Animation> animations;

  // Null, after one line on standard error, when the bytes are no project or a picture is missing.
  static std::shared_ptr<const Project> parse(std::span<const uint8_t> bytes,
                                              const std::string& imageFolder);
  // By "pack/animation"; null when there is none.
  const Animation* find(std::string_view path) const;
};

// The process-wide store of projects, each known by its file's bare name: "pad/ui.ssbp" is "ui".
// Adding a file a second time does nothing. False when it cannot be used.
bool addProject(std::string_view path);
std::shared_ptr<const Project> findProject(std::string_view name);

}  // namespace padanim
