#include "engine/base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/context.h"
#include "engine/base/error.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0644)) {
    Check(_descriptor, "open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  // Reads up to `mostBytes`, and fails beyond them.
  std::string ReadAll(std::size_t mostBytes) const {
    struct stat status{};
    Check(fstat(_descriptor, &status), "examine");
    if (!S_ISREG(status.st_mode)) {
      Fail("{} is not a regular file.", _path.string());
    }
    std::string text;
    text.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)), mostBytes) + kReadAheadBytes);
    char buffer[1 << 16];
    while (const std::size_t count = Check(read(_descriptor, buffer, sizeof(buffer)), "read")) {
      text.append(buffer, count);
      if (text.size() > mostBytes) {
        Fail("{} is larger than the {} bytes that can be read.", _path.string(), mostBytes);
      }
    }
    return text;
  }

  void WriteAll(std::string_view text) const {
    while (!text.empty()) {
      text.remove_prefix(Check(write(_descriptor, text.data(), text.size()), "write"));
    }
  }

  void Flush() const { Check(fsync(_descriptor), "flush"); }

  // Asks the disk to start writing, so that a later Flush of this and other files waits for them together. Only a hint:
  // Flush reports what fails.
  void StartWriting() const {
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  }

 private:
  std::size_t Check(ssize_t result, std::string_view action) const {
    if (result < 0) {
      Fail("Could not {} {}: {}", action, _path.string(), std::strerror(errno));
    }
    return static_cast<std::size_t>(result);
  }

  fs::path _path;
  int _descriptor;
};

// Set while a DiskStepsOfThisThread lasts.
thread_local const DiskSteps* stepsOfThisThread = nullptr;

void BeforeStep(const fs::path& path) {
  const DiskSteps* steps = stepsOfThisThread;
  if (!steps && Context::Exists()) {
    steps = &Use<DiskSteps>();
  }
  if (steps && steps->before) {
    steps->before(path);
  }
}

// The threads on which FreedLater closes its files, which may outlast everything else.
struct ThreadsLettingGo {
  std::mutex mutex;
  std::condition_variable done;
  int running = 0;
};

ThreadsLettingGo& LettingGo() {
  // Never destroyed, since a thread may still use it as the process ends.
  static auto* threads = new ThreadsLettingGo;
  return *threads;
}

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

std::int64_t WrittenNanoseconds(const struct stat& status) {
  return status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
}

// The name of the file whose temporary WriteCacheFile gave this name, "name.<process>.<thread>.tmp"; empty for any
// other.
std::string_view NameOfTemporary(std::string_view name) {
  constexpr std::string_view kEnd = ".tmp";
  if (!name.ends_with(kEnd)) {
    return {};
  }
  name.remove_suffix(kEnd.size());
  for (int number = 0; number < 2; ++number) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size() ||
        name.find_first_not_of("0123456789", dot + 1) != std::string_view::npos) {
      return {};
    }
    name = name.substr(0, dot);
  }
  return name;
}

bool IsOwnName(std::string_view name, bool (*isOwn)(std::string_view)) {
  if (!isOwn) {
    return false;
  }
  const std::string_view temporaryOf = NameOfTemporary(name);
  return isOwn(name) || (!temporaryOf.empty() && isOwn(temporaryOf));
}

// A name in a folder, and what it is: a link is a link, never what it leads to.
struct FolderEntry {
  std::string name;
  struct stat status{};
};

// A folder opened by its own descriptor, never by way of a link, so that what it does with the names in it stays in
// it whatever is renamed meanwhile.
class OpenFolder {
 public:
  // `name` is taken in the folder open at `parent`, or in the working folder for AT_FDCWD.
  OpenFolder(int parent, const fs::path& name)
      : _descriptor(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder() {
    if (_descriptor >= 0) {
      close(_descriptor);
    }
  }

  // False for a link, anything but a folder, or nothing.
  bool IsOpen() const { return _descriptor >= 0; }

  std::vector<FolderEntry> Entries() const {
    std::vector<FolderEntry> entries;
    // The listing takes a descriptor of its own, which it closes.
    const int listed = openat(_descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!listing) {
      if (listed >= 0) {
        close(listed);
      }
      return entries;
    }
    while (const dirent* item = readdir(listing)) {
      FolderEntry entry{.name = item->d_name};
      if (entry.name != "." && entry.name != ".." &&
          fstatat(_descriptor, item->d_name, &entry.status, AT_SYMLINK_NOFOLLOW) == 0) {
        entries.push_back(std::move(entry));
      }
    }
    closedir(listing);
    return entries;
  }

  // Removes the name, a file's or a link's, never a folder's.
  void Remove(const std::string& name) const { unlinkat(_descriptor, name.c_str(), 0); }

  // Removes the files in the folder of that name that `isOwn` knows by their names, and the folder if that emptied it.
  void ForgetFolder(const std::string& name, bool (*isOwn)(std::string_view)) const {
    {
      const OpenFolder folder(_descriptor, name);
      if (!folder.IsOpen()) {
        return;
      }
      for (const FolderEntry& entry : folder.Entries()) {
        if (S_ISREG(entry.status.st_mode) && IsOwnName(entry.name, isOwn)) {
          folder.Remove(entry.name);
        }
      }
    }
    unlinkat(_descriptor, name.c_str(), AT_REMOVEDIR);
  }

 private:
  int _descriptor;
};

fs::path TemporaryFor(fs::path path) {
  return path += ".tmp";
}

fs::path FolderOf(const fs::path& path) {
  return fs::absolute(path).parent_path();
}

// What a name is, in words, for a message that says why it cannot serve.
const char* KindOfFileInWords(mode_t mode) {
  if (S_ISREG(mode)) {
    return "a file";
  }
  if (S_ISDIR(mode)) {
    return "a folder";
  }
  if (S_ISLNK(mode)) {
    return "a link";
  }
  if (S_ISFIFO(mode)) {
    return "a FIFO";
  }
  if (S_ISSOCK(mode)) {
    return "a socket";
  }
  return "a device";
}

}  // namespace

DiskStepsOfThisThread::DiskStepsOfThisThread(const DiskSteps& steps) : _outer(stepsOfThisThread) {
  stepsOfThisThread = &steps;
}

DiskStepsOfThisThread::~DiskStepsOfThisThread() {
  stepsOfThisThread = _outer;
}

std::string ReadFile(const fs::path& path, std::size_t mostBytes) {
  // Without waiting, so that a FIFO cannot hold the game up before it is refused.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(mostBytes);
}

fs::path UserCacheFolder() {
  // A relative or empty value does not count, as the convention has it.
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute()) {
    return fs::path(cache) / "homegrown";
  }
  const char* home = std::getenv("HOME");
  if (!home || !fs::path(home).is_absolute()) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && fs::path(home).is_absolute()) {
    return fs::path(home) / ".cache" / "homegrown";
  }
  return fs::temp_directory_path() / fmt::format("homegrown-cache-{}", getuid());
}

bool NameExists(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

void KeepCopy(const fs::path& path, const fs::path& copy) {
  const std::optional<FileStamp> file = StampOf(path);
  const std::optional<FileStamp> kept = StampOf(copy);
  if (file && kept && file->device == kept->device && file->inode == kept->inode) {
    // Already a second name of the file, and renaming a name of it over another would leave the temporary behind.
    return;
  }
  try {
    const fs::path temporary = TemporaryFor(copy);
    fs::remove(temporary);
    std::error_code noLinks;
    BeforeStep(temporary);
    fs::create_hard_link(path, temporary, noLinks);
    if (noLinks) {
      fs::copy_file(path, temporary);
    }
    BeforeStep(copy);
    fs::rename(temporary, copy);
  } catch (const fs::filesystem_error& error) {
    throw Error(error.what());
  }
}

void KeepOwnCopy(const fs::path& path, const fs::path& copy) {
  StagedFile(copy, ReadFile(path)).Commit();
}

bool IsKeyName(std::string_view name) {
  constexpr std::size_t kKeyDigits = 16;
  return name.size() == kKeyDigits && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void ForgetUnused(const fs::path& folder, const fs::path& kept, CacheFileNames names, std::size_t mostKept) {
  constexpr auto kUnused = std::chrono::days(7);
  const OpenFolder top(AT_FDCWD, folder);
  if (!top.IsOpen()) {
    return;
  }
  const std::int64_t oldest = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  (std::chrono::system_clock::now() - kUnused).time_since_epoch())
                                  .count();
  // The others that are the cache's own, the last written to first.
  std::vector<std::pair<std::int64_t, FolderEntry>> others;
  for (FolderEntry& entry : top.Entries()) {
    const bool isOwnFolder = S_ISDIR(entry.status.st_mode) && IsKeyName(entry.name);
    const bool isOwnFile = S_ISREG(entry.status.st_mode) && IsOwnName(entry.name, names.isBeside);
    if ((isOwnFolder || isOwnFile) && folder / entry.name != kept) {
      others.emplace_back(WrittenNanoseconds(entry.status), std::move(entry));
    }
  }
  std::ranges::sort(others, std::greater<>(), [](const auto& other) { return other.first; });
  for (std::size_t index = 0; index < others.size(); ++index) {
    const auto& [written, entry] = others[index];
    if (written < oldest || index + 1 >= mostKept) {
      S_ISDIR(entry.status.st_mode) ? top.ForgetFolder(entry.name, names.isInFolder) : top.Remove(entry.name);
    }
  }
}

CacheFileReader::CacheFileReader(const fs::path& path)
    : _descriptor(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
  struct stat status{};
  if (_descriptor >= 0 && fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    _left = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
  }
}

CacheFileReader::~CacheFileReader() {
  if (_descriptor >= 0) {
    close(_descriptor);
  }
}

bool CacheFileReader::Read(std::span<char> bytes) {
  if (bytes.size() > _left) {
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t count = read(_descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      _left = 0;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(count));
    _left -= static_cast<std::uint64_t>(count);
  }
  return true;
}

bool WriteCacheFile(const fs::path& path, std::span<const std::string_view> parts) {
  std::error_code failed;
  fs::create_directories(path.parent_path(), failed);
  // Two processes or threads that make the same file at once each write their own. Whatever was left under that name
  // goes first, so that the file opened is always a new one of this process.
  fs::path temporary = path;
  temporary += fmt::format(".{}.{}.tmp", getpid(), gettid());
  fs::remove(temporary, failed);
  try {
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    for (const std::string_view part : parts) {
      file.WriteAll(part);
    }
  } catch (const Error&) {
    fs::remove(temporary, failed);
    return false;
  }
  // A folder under the file's name is nothing of the cache's, and would keep the file from ever being written.
  if (fs::symlink_status(path, failed).type() == fs::file_type::directory) {
    fs::remove_all(path, failed);
  }
  fs::rename(temporary, path, failed);
  if (failed) {
    fs::remove(temporary, failed);
    return false;
  }
  return true;
}

void WriteFileAtomically(const fs::path& path, std::string_view text, const fs::path& backup) {
  StagedFile(path, text).Commit(backup);
  FlushFolderOf(path);
}

std::optional<FileStamp> StampOf(const fs::path& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return FileStamp{.device = status.st_dev,
                   .inode = status.st_ino,
                   .size = status.st_size,
                   .writtenNanoseconds = WrittenNanoseconds(status)};
}

fs::path SetAsidePathOf(fs::path path) {
  return path += ".corrupt";
}

void SetAside(const fs::path& path) {
  try {
    // A link is moved as it is, even one that loops.
    if (!NameExists(path)) {
      return;
    }
    fs::path aside = SetAsidePathOf(path);
    while (NameExists(aside)) {
      aside = SetAsidePathOf(aside);
    }
    BeforeStep(aside);
    fs::rename(path, aside);
  } catch (const fs::filesystem_error& error) {
    throw Error(error.what());
  }
}

StagedFile::StagedFile(fs::path path, std::string_view text) : _path(std::move(path)) {
  try {
    fs::create_directories(FolderOf(_path));
    BeforeStep(TemporaryFor(_path));
    const OpenFile file(TemporaryFor(_path), O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(text);
    file.StartWriting();
  } catch (const std::exception& error) {
    Discard();
    throw Error(error.what());
  }
}

StagedFile::~StagedFile() {
  Discard();
}

void StagedFile::Flush() {
  if (!_flushed) {
    OpenFile(TemporaryFor(_path), O_WRONLY).Flush();
    _flushed = true;
  }
}

void StagedFile::Commit(const fs::path& backup) {
  Flush();
  try {
    if (!backup.empty() && fs::exists(_path)) {
      KeepCopy(_path, backup);
    }
    BeforeStep(_path);
    fs::rename(TemporaryFor(_path), _path);
  } catch (const fs::filesystem_error& error) {
    throw Error(error.what());
  }
}

void FlushFolderOf(const fs::path& path) {
  OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Flush();
}

FreedLater::~FreedLater() {
  if (_descriptors.empty()) {
    return;
  }
  ThreadsLettingGo& threads = LettingGo();
  const auto closeAll = [&threads](const std::vector<int>& descriptors) {
    for (const int descriptor : descriptors) {
      close(descriptor);
    }
    const std::scoped_lock lock(threads.mutex);
    --threads.running;
    threads.done.notify_all();
  };
  {
    const std::scoped_lock lock(threads.mutex);
    ++threads.running;
  }
  try {
    // Nothing waits for it, not even the end of the process, which closes whatever is left.
    std::thread(closeAll, _descriptors).detach();
  } catch (const std::system_error&) {
    closeAll(_descriptors);
  }
}

void FreedLater::WaitForAll() {
  ThreadsLettingGo& threads = LettingGo();
  std::unique_lock lock(threads.mutex);
  threads.done.wait(lock, [&threads] { return threads.running == 0; });
}

void FreedLater::Hold(const fs::path& path) {
  // Without opening it for reading, so that a FIFO or a device in its place holds nothing up.
  const int descriptor = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor >= 0) {
    _descriptors.push_back(descriptor);
  }
}

FileLock::FileLock(const fs::path& path, Taking taking) {
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (taking.folder ? O_DIRECTORY : O_NOFOLLOW);
  _descriptor = open(path.c_str(), flags | (taking.create && !taking.folder ? O_CREAT : 0), 0644);
  if (_descriptor < 0 && errno == EISDIR) {
    _descriptor = open(path.c_str(), flags | O_DIRECTORY);
  }
  const auto canBeLocked = [&taking](mode_t mode) { return S_ISDIR(mode) || (S_ISREG(mode) && !taking.folder); };
  const auto refuse = [&](mode_t mode) {
    Fail("{} is {}, {}, and cannot be locked.", path.string(), KindOfFileInWords(mode),
         taking.folder ? "not a folder" : "neither a file nor a folder");
  };
  struct stat status{};
  if (_descriptor < 0) {
    const int fault = errno;
    // What stands there says more than the failure to open it, which for a link is "too many levels" of them.
    if ((taking.folder ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) == 0 &&
        !canBeLocked(status.st_mode)) {
      refuse(status.st_mode);
    }
    Fail("Could not open {} to lock it: {}", path.string(), std::strerror(fault));
  }
  if (fstat(_descriptor, &status) != 0) {
    const int fault = errno;
    close(_descriptor);
    Fail("Could not look at {} to lock it: {}", path.string(), std::strerror(fault));
  }
  if (!canBeLocked(status.st_mode)) {
    close(_descriptor);
    refuse(status.st_mode);
  }
  int result = 0;
  do {
    result = flock(_descriptor, LOCK_EX | (taking.wait ? 0 : LOCK_NB));
  } while (result != 0 && errno == EINTR);
  _held = result == 0;
  if (!_held && errno != EWOULDBLOCK) {
    const int fault = errno;
    close(_descriptor);
    Fail("Could not lock {}: {}", path.string(), std::strerror(fault));
  }
}

FileLock::~FileLock() {
  close(_descriptor);
}

bool FileLock::IsGone() const {
  struct stat status{};
  return fstat(_descriptor, &status) != 0 || status.st_nlink == 0;
}

void StagedFile::Discard() const {
  std::error_code ignored;
  fs::remove(TemporaryFor(_path), ignored);
}

}  // namespace hg
