/*
 * Resolves paths against two folders, reads whole files and replaces files in one step. setFolders
 * has to run first, because fullPath and writablePath use the two strings it stores. Reading and
 * writing share File, which closes its descriptor on every way out, and transferAll, which
 * finishes partial transfers. Failed reads come back as an empty result, and it is left to the
 * caller to use reportDamaged or setAsideUnreadable; writeFile logs its own failures.
 */
#include "platform/engine/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include "platform/engine/system.h"

namespace engine {
namespace {

// Far above any asset: a larger file is a mistake, and is not worth running out of memory for.
constexpr off_t kMaxFileSize = 64 << 20;

std::string assetsFolder;
std::string writableFolder;

// Owns one descriptor. A negative one, as open() and mkstemp() return on failure, is held but
// never closed. Copying is barred because two owners would close the same number twice.
class File {
 public:
  explicit File(int descriptor) : descriptor_(descriptor) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (isOpen()) close(descriptor_);
  }
  bool isOpen() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Repeats read() or write() until all the bytes are through.
template <typename Byte, typename Transfer>
bool transferAll(const File& file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const ssize_t count = transfer(file.descriptor(), bytes.data(), bytes.size());
    // A signal that interrupts the call before any byte has moved is no failure, so the same bytes
    // are tried again.
    if (count < 0 && errno == EINTR) continue;
    // Zero counts as failure too: a file that has shrunk since its size was taken would otherwise
    // keep the loop going for ever.
    if (count <= 0) return false;
    // With 10 bytes asked for and 6 moved, the next round asks for the last 4.
    bytes = bytes.subspan(count);
  }
  return true;
}

std::string withSeparator(std::string folder) {
  // An empty folder stays empty, since adding a separator would turn it into the root.
  if (folder.empty()) return folder;
  folder = std::filesystem::absolute(folder).string();
  return folder.ends_with('/') ? folder : folder + '/';
}

// Makes a rename last through a power cut, where the file system offers that.
void syncFolder(const std::filesystem::path& path) {
  const File folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.isOpen()) fsync(folder.descriptor());
}

}  // namespace

void setFolders(std::string assets, std::string writable) {
  assetsFolder = withSeparator(std::move(assets));
  writableFolder = withSeparator(std::move(writable));
}

const std::string& writablePath() { return writableFolder; }

std::string programFolder() {
  // SDL hands over the string, and it has to go back through SDL_free. A null result becomes an
  // empty path.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : "";
}

std::string fullPath(std::string_view path) {
  return path.starts_with('/') ? std::string(path) : assetsFolder + std::string(path);
}

std::vector<uint8_t> readFile(std::string_view path) {
  // Without O_NONBLOCK, opening a pipe would wait for ever.
  const File file(open(fullPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  // The status is taken from the open descriptor and not from the path, so the type and size
  // checked belong to the very file that is read.
  struct stat status {};
  if (!file.isOpen() || fstat(file.descriptor(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > kMaxFileSize) {
    return {};
  }
  std::vector<uint8_t> bytes(status.st_size);
  if (!transferAll(file, std::span(bytes), read)) return {};
  return bytes;
}

void reportDamaged(std::string_view path) {
  static std::mutex mutex;
  static std::set<std::string> reported;
  // The full path is the key, so a relative and an absolute spelling of one asset count as the
  // same file.
  const std::string file = fullPath(path);
  const std::scoped_lock lock(mutex);
  // A missing file is not entered in the set, so it can still be reported if it turns up damaged
  // later.
  if (access(file.c_str(), F_OK) == 0 && reported.insert(file).second) {
    logError("cannot use " + file + ": it is damaged");
  }
}

void setAsideUnreadable(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0) return;
  const std::string aside = path + ".unreadable";
  const bool kept = rename(path.c_str(), aside.c_str()) == 0;
  logError("cannot read " + path + (kept ? "; it is kept as " + aside : ""));
}

bool writeFile(const std::string& path, std::span<const uint8_t> bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code reportedBelow;
  std::filesystem::create_directories(folder, reportedBelow);

  std::string temporary = path + ".XXXXXX";
  // mkstemp fills in the Xs in place, so from here on temporary holds the real name. The file lies
  // beside its goal because rename cannot cross file systems.
  const File file(mkstemp(temporary.data()));
  // The order matters: the contents reach the disk before the rename, or a power cut could leave
  // the final name on a file without them.
  if (file.isOpen() && transferAll(file, bytes, write) && fsync(file.descriptor()) == 0 &&
      rename(temporary.c_str(), path.c_str()) == 0) {
    syncFolder(folder);
    return true;
  }
  // The reason is read first, because unlink may overwrite errno.
  const std::string reason = std::generic_category().message(errno);
  if (file.isOpen()) unlink(temporary.c_str());
  logError("cannot write " + path + ": " + reason);
  return false;
}

}  // namespace engine
