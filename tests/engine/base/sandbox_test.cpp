#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/sandbox.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// The folder of a sandbox made in a copy of this process that is then killed, as a run killed during its start is.
fs::path FolderOfAKilledRun() {
  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const pid_t run = fork();
  if (run == 0) {
    const Sandbox sandbox;
    const std::string folder = sandbox.Folder().string() + "\n";
    EXPECT_EQ(write(channel[1], folder.data(), folder.size()), static_cast<ssize_t>(folder.size()));
    raise(SIGKILL);
  }
  close(channel[1]);
  std::string folder;
  char letter = 0;
  while (read(channel[0], &letter, 1) == 1 && letter != '\n') {
    folder += letter;
  }
  close(channel[0]);
  int status = 0;
  waitpid(run, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  return folder;
}

// Sets the temporary folder to a fresh one of its own while it lasts, so that the sandboxes of runs beside this one,
// which sweep the machine's temporary folder, cannot remove a killed run's folder before the test looks at it.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() {
    const char* outer = std::getenv("TMPDIR");
    if (outer != nullptr) {
      _outer = outer;
    }
    std::string pattern = fs::temp_directory_path() / "sandbox-test-XXXXXX";
    EXPECT_TRUE(mkdtemp(pattern.data()));
    _folder = pattern;
    setenv("TMPDIR", _folder.c_str(), 1);
  }
  ~OwnTemporaryFolder() {
    if (_outer) {
      setenv("TMPDIR", _outer->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

 private:
  std::optional<std::string> _outer;
  fs::path _folder;
};

TEST(SandboxTest, TheNextSandboxRemovesTheFoldersOfKilledRunsAndNoOtherRunsFolder) {
  const OwnTemporaryFolder temporary;
  const fs::path killed = FolderOfAKilledRun();
  ASSERT_FALSE(killed.empty());
  ASSERT_TRUE(fs::exists(killed / "data"));
  const Sandbox running;
  // One that no sandbox of this build made: an older build's run may still be using it.
  std::string pattern = fs::temp_directory_path() / "homegrown-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path unlocked = pattern;
  fs::create_directories(unlocked / "data");

  const Sandbox next;
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running.Folder() / "data"));
  EXPECT_TRUE(fs::exists(unlocked / "data"));
  EXPECT_TRUE(fs::exists(next.Folder() / "data"));
  fs::remove_all(unlocked);
}

TEST(FileLockTest, OneHolderAtATimeUntilItGoes) {
  const Sandbox sandbox;
  const fs::path path = sandbox.Folder() / "lock";
  std::optional<FileLock> first(std::in_place, path, FileLock::Taking{.create = true});
  EXPECT_TRUE(first->Held());
  EXPECT_FALSE(FileLock(path, {}).Held());
  first.reset();
  EXPECT_TRUE(FileLock(path, {}).Held());
  // A link is never followed, and a FIFO is no file to lock: each is named for what it is.
  fs::create_symlink(path, sandbox.Folder() / "link");
  EXPECT_TRUE(ContainsText(FailureOf([&] { FileLock(sandbox.Folder() / "link", {}); }), "is a link"));
  ASSERT_EQ(mkfifo((sandbox.Folder() / "fifo").c_str(), 0600), 0);
  EXPECT_TRUE(ContainsText(FailureOf([&] { FileLock(sandbox.Folder() / "fifo", {}); }), "neither a file nor a folder"));
}

// A folder's lock is reached through a link to it too, and a file is no folder to lock.
TEST(FileLockTest, AFolderIsLockedThroughALinkToIt) {
  const Sandbox sandbox;
  const fs::path folder = sandbox.Folder() / "data";
  fs::create_symlink(folder, sandbox.Folder() / "link");
  const FileLock first(sandbox.Folder() / "link", FileLock::Taking{.folder = true});
  EXPECT_TRUE(first.Held());
  EXPECT_FALSE(FileLock(folder, FileLock::Taking{.folder = true}).Held());
  std::ofstream(sandbox.Folder() / "file").put('x');
  EXPECT_TRUE(ContainsText(FailureOf([&] { FileLock(sandbox.Folder() / "file", FileLock::Taking{.folder = true}); }),
                           "is a file, not a folder"));
}

}  // namespace
}  // namespace hg
