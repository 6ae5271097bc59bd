// Any bytes as the effect bank, with its first effects played and mixed.
#include "fuzz/listen.h"

namespace {

constexpr int kEffects = 6;

}  // namespace

void fuzz(Bytes input) {
  putFile("fuzzed.ckb", input);
  const auto bank = CkBank::newBank(scratchAssets() + "/fuzzed.ckb");
  for (int effect = -1; effect < kEffects; ++effect) {
    listen(CkSound::newBankSound(bank.get(), effect));
  }
}
