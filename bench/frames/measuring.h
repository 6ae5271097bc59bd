#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <type_traits>

namespace bench {

// The time this thread has spent on a core. Waiting for the disk or for other programs is not in
// it.
inline double cpuSeconds() {
  constexpr double kNanosecond = 1e-9;
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * kNanosecond;
}

// A process can run the game only once, so each measurement gets its own. Nothing when it failed.
template <typename Measure, typename Result = std::invoke_result_t<Measure>>
requires std::is_trivially_copyable_v<Result> std::optional<Result> inOwnProcess(Measure measure) {
  void* shared =
      mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return {};
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    try {
      new (shared) Result(measure());
      std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      std::_Exit(EXIT_FAILURE);
    }
  }
  std::optional<Result> result;
  if (int status = 0; child > 0 && waitpid(child, &status, 0) == child && status == 0) {
    result = *static_cast<Result*>(shared);
  }
  munmap(shared, sizeof(Result));
  return result;
}

}  // namespace bench
