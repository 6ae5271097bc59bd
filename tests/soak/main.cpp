// voltboy-soak SEED FRAMES [draw]
// Plays the game at random. A run is repeated exactly by its seed. One that hangs ends by SIGALRM.
#include <iostream>
#include <string>

#include "desktop/power_on.h"
#include "soak/soak.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: voltboy-soak SEED FRAMES [draw]\n";
    return 2;
  }
  desktop::discardStandardOutput();
  const auto seed = static_cast<uint32_t>(std::stoul(argv[1]));
  soak::Soak soak({.assetsDir = VOLTBOY_ASSETS_DIR,
                   .seed = seed,
                   .drawing = argc > 3,
                   .hasVibrator = seed % 2 == 0});
  try {
    soak.run(std::stoi(argv[2]));
  } catch (const std::runtime_error& fault) {
    std::cerr << "seed " << seed << ": " << fault.what() << ": ";
    soak.writePosition(std::cerr);
    return 1;
  }
  soak.writeCoverage(std::cerr);
}
