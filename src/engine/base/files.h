#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hg {

// Told before each step that changes a name or a file's text on the disk: a test can stop the process there, to see
// what a kill at that moment leaves.
struct DiskSteps {
  std::function<void(const std::filesystem::path&)> before;
};

// For a thread that writes on the main thread's behalf and so may not reach the context: while this lasts, the steps
// that this thread takes are told to `steps`, a copy of the context's DiskSteps taken on the main thread.
class DiskStepsOfThisThread {
 public:
  explicit DiskStepsOfThisThread(const DiskSteps& steps);
  DiskStepsOfThisThread(const DiskStepsOfThisThread&) = delete;
  DiskStepsOfThisThread& operator=(const DiskStepsOfThisThread&) = delete;
  ~DiskStepsOfThisThread();

 private:
  const DiskSteps* _outer;
};

// The most that ReadFile reads unless told otherwise: far more than any save or content file holds.
inline constexpr std::size_t kMostFileBytes = std::size_t{256} << 20;

// The spare capacity that ReadFile leaves after a file's bytes, so that a parser that reads a little way past the end
// of a text, as JsonDocument's does, can read it where it lies rather than copy it first.
inline constexpr std::size_t kReadAheadBytes = 64;

// Reads a regular file of at most `mostBytes`. Anything else, such as a device, a FIFO, a folder or a link that loops,
// is an Error that names the file, and so is a larger file.
std::string ReadFile(const std::filesystem::path& path, std::size_t mostBytes = kMostFileBytes);
// Whether anything has that name, a broken or looping link included. It never throws.
bool NameExists(const std::filesystem::path& path);

// Writes a temporary file, flushes it to disk and renames it into place, creating missing folders. With `backup`,
// the previous file is kept under that name. Whenever the process dies or the disk fills, `path` holds the old or
// the new text, whole. Throws an Error that names the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         const std::filesystem::path& backup = {});

// Where the caches keep what they made, shared by every checkout, build and data folder of this user:
// $XDG_CACHE_HOME/homegrown, or else ~/.cache/homegrown. Nothing of the checkout or the build is written to, so the
// game runs from a read-only one; each cache's files carry a kind, a version and a key, so that one made by another
// build is only ever missed.
std::filesystem::path UserCacheFolder();

// For a file that can be made again, as a cache's are: writes `parts` one after another into a temporary file of
// this process, without flushing, and renames it into place, creating missing folders. A torn file is for its reader
// to notice. It never throws, and tells whether the file was written.
bool WriteCacheFile(const std::filesystem::path& path, std::span<const std::string_view> parts);

// Whether the name is a key of sixteen hexadecimal digits, as a cache names the folders and files that it keeps.
bool IsKeyName(std::string_view name);

// How a cache names the files that it keeps in a folder of its folders, and those that an older layout kept beside
// them: only files of those names, and WriteCacheFile's temporaries of them, are ever removed. Each tells by the name.
struct CacheFileNames {
  bool (*isInFolder)(std::string_view name) = nullptr;
  bool (*isBeside)(std::string_view name) = nullptr;
};

// For a cache that keeps a folder for each build, or for each data folder, named by a key: forgets, of everything in
// `folder` but `kept`, what nothing has been written into for a week, and what lies beyond the `mostKept` written to
// last, `kept` among them. To forget a folder is to remove the cache's own files in it, and the folder once that
// empties it. A link is never followed, `folder` itself included, and what the cache does not name as its own is left
// as it is, whatever its age. It never throws.
void ForgetUnused(const std::filesystem::path& folder, const std::filesystem::path& kept, CacheFileNames names,
                  std::size_t mostKept = std::numeric_limits<std::size_t>::max());

// A cache's file opened to be read. Only a regular file is opened, and without waiting, so that a FIFO, a device or a
// folder left under its name reads as a missing file, which its cache makes again. It never throws.
class CacheFileReader {
 public:
  explicit CacheFileReader(const std::filesystem::path& path);
  CacheFileReader(const CacheFileReader&) = delete;
  CacheFileReader& operator=(const CacheFileReader&) = delete;
  ~CacheFileReader();

  // The bytes not read yet; none when no regular file could be opened.
  std::uint64_t Left() const { return _left; }
  // Fills `bytes` whole, or tells that the file ended first or could not be read.
  bool Read(std::span<char> bytes);

 private:
  int _descriptor = -1;
  std::uint64_t _left = 0;
};

// The start of a cache's file: eight bytes that name its kind and version, then the plain record `Fields`. Its bytes
// go first among the parts given to WriteCacheFile.
template <class Fields>
class CacheFileHeader {
  static_assert(std::is_trivially_copyable_v<Fields>);

 public:
  CacheFileHeader(std::string_view kind, const Fields& fields) : _fields(fields) {
    std::memcpy(_kind.data(), kind.data(), std::min(kind.size(), _kind.size()));
  }

  std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof(*this)}; }

  // The record after the kind's bytes; nothing for a short file or one of another kind.
  static std::optional<Fields> Read(CacheFileReader& file, std::string_view kind) {
    CacheFileHeader header(kind, Fields{});
    if (!file.Read({reinterpret_cast<char*>(&header), sizeof(header)}) ||
        std::string_view(header._kind.data(), header._kind.size()) != kind) {
      return std::nullopt;
    }
    return header._fields;
  }

 private:
  std::array<char, 8> _kind{};
  Fields _fields;
};

// Gives the file a second name, or else a copy under it, so that there is no moment at which `copy` is missing. Throws
// an Error.
void KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy);

// Writes a copy of the file's bytes under `copy`, never a second name of it, so that a change made to the file where it
// lies does not reach the copy. Throws an Error.
void KeepOwnCopy(const std::filesystem::path& path, const std::filesystem::path& copy);

// Tells one file at a path from any other: two equal stamps mean that nothing replaced or wrote the file in between.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t writtenNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};
// None when there is no file.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// An advisory lock on a file or a folder, held by this process while this lasts: the system lets go of it when the
// process dies, so that another process can tell whether the one that took it is still running.
class FileLock {
 public:
  struct Taking {
    // Makes an empty file when nothing has the name.
    bool create = false;
    // Waits while another holds it, rather than give up.
    bool wait = false;
    // Locks only a folder, and follows a link to it, as the folder that a player names may be one.
    bool folder = false;
  };

  // Locks the regular file or the folder at `path`, a link never followed unless `folder` is asked for. Throws an Error
  // when the name is something else, saying what it is, or cannot be opened.
  FileLock(const std::filesystem::path& path, Taking taking);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // False when another held it, another FileLock of this process included.
  bool Held() const { return _held; }
  // Whether what was locked has lost its name since it was opened, as a folder removed by whoever held it before.
  bool IsGone() const;

 private:
  int _descriptor = -1;
  bool _held = false;
};

// Where SetAside puts a file first: "name.json.corrupt".
std::filesystem::path SetAsidePathOf(std::filesystem::path path);
// Renames a damaged file out of the way of later writes, adding ".corrupt" as often as it takes not to replace one set
// aside before. Nothing happens when there is no file. Throws an Error when it cannot be moved.
void SetAside(const std::filesystem::path& path);

// The parts of WriteFileAtomically, for files that belong together: stage them all, then commit them all, and a full
// disk changes none of them. A file that is not committed is thrown away.
class StagedFile {
 public:
  // Writes the text and starts the disk on it.
  StagedFile(std::filesystem::path path, std::string_view text);
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  ~StagedFile();

  // Puts the text on the disk, if Commit has not yet. Flushing every file of a batch before committing any lets the
  // disk write them together, and a full disk still changes none of them.
  void Flush();
  // Renames the file into place. Its new name lasts through a power cut once FlushFolderOf has flushed the folder,
  // which files committed together into one folder need only once.
  void Commit(const std::filesystem::path& backup = {});

 private:
  void Discard() const;

  std::filesystem::path _path;
  bool _flushed = false;
};

// Flushes the folder that holds `path`, so that the names last given in it are on the disk. Throws an Error.
void FlushFolderOf(const std::filesystem::path& path);

// Files whose last name is about to be replaced, held open until this goes and then let go of on a thread of its own.
// The disk frees a file's blocks only when its last name and its last open descriptor are gone, which for a save's old
// backups takes longer than the rest of the save; this way no one waits for it.
class FreedLater {
 public:
  FreedLater() = default;
  FreedLater(const FreedLater&) = delete;
  FreedLater& operator=(const FreedLater&) = delete;
  ~FreedLater();

  // Holds whatever has that name now, if anything; a link is held as a link.
  void Hold(const std::filesystem::path& path);
  // Waits until every file let go of so far is closed, for a measurement that must not share the disk with them.
  static void WaitForAll();

 private:
  std::vector<int> _descriptors;
};

}  // namespace hg
