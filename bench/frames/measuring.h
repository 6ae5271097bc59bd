#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <type_traits>
#include <vector>

namespace bench {

// The time this thread has spent on a core. Waiting for the disk or for other programs is not in
// it.
inline double cpuSeconds() {
  constexpr double kNanosecond = 1e-9;
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * kNanosecond;
}

// A process can run the game only once, so each measurement gets its own.
template <typename Record>
requires std::is_trivially_copyable_v<Record> std::vector<Record> inOwnProcess(
    const std::function<std::vector<Record>()>& measure) {
  const auto close = [](FILE* file) { std::fclose(file); };
  const std::unique_ptr<FILE, decltype(close)> file(std::tmpfile());
  std::cout.flush();
  const pid_t child = file ? fork() : -1;
  if (child == 0) {
    try {
      const std::vector<Record> records = measure();
      const size_t count = std::fwrite(records.data(), sizeof(Record), records.size(), file.get());
      if (count == records.size() && std::fflush(file.get()) == 0) std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
    }
    std::_Exit(EXIT_FAILURE);
  }
  if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error("a measurement failed");
  }
  std::rewind(file.get());
  std::vector<Record> records;
  for (Record record; std::fread(&record, sizeof record, 1, file.get()) == 1;) {
    records.push_back(record);
  }
  return records;
}

}  // namespace bench
