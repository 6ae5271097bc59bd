// Stands in for libFuzzer in an ordinary build: tries each file of a folder once.
#include <filesystem>

#include "fuzz/target.h"
#include "platform/engine/files.h"

int main(int argc, char** argv) {
  require(argc == 2 && !std::filesystem::is_empty(argv[1]), "the argument is a folder of inputs");
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::absolute(argv[1]))) {
    fuzz(engine::readFile(file.path().string()));
  }
}
