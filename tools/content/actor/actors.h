#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actor/packer.h"
#include "actor/script.h"
#include "picture/library.h"

namespace content {

// The sheet of one source and the characters that are drawn from it.
struct ActorSource {
  const Part* sheet = nullptr;  // Null when the source has none.
  int imageSet = 0;
  std::vector<const Part*> patterns;
  PackedSheet packed;
  std::vector<Character> charas;
};

ActorSource compileActors(const PictureFile& file);

// The C++ that defines the tables of data/actor_data.h. What is not drawn yet is filled in with
// empty patterns and scripts that end at once; missingActors() lists it.
std::string actorTables(std::span<const ActorSource> sources);
std::vector<std::string> missingActors(std::span<const ActorSource> sources);

}  // namespace content
