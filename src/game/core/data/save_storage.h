#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"
#include "game/core/data/career_folder.h"
#include "game/core/data/records.h"
#include "game/core/data/save_writer.h"
#include "game/core/services.h"

namespace hg {

// Raised on the signal bus when the career cannot be saved.
struct SaveCorrupted {
  std::string Description;
};

// Raised on the signal bus when a file could not be written.
struct SaveFailed {};

// A file at the top of the data folder that the career's save keeps could not be read from that save. What it paid is
// in the career's files, so the career goes back to its save before rather than start the file afresh.
class KeptWithCareerRefused final : public Error {
 public:
  using Error::Error;
};

// Set to "1", a save also writes out the roots that no record said had changed, and logs an error when one had.
inline constexpr char kCheckChangesSetting[] = "saves.check_changes";

// "Save_2" for profile "2".
std::string SaveFolderOf(std::string_view profileId);
// The reverse; none for a folder that is not "Save_" and digits.
std::optional<std::string> ProfileIdOf(std::string_view saveFolder);
// GeneralData_backup.json for GeneralData.json.
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Turns roots into files and back, and knows the career folders.
class ISaveLoadManager : public IManager {
 public:
  // The folder of the career loaded last; empty before the first.
  virtual const std::string& CurrentLoadedGameDirectory() const = 0;
  // Creates the folder when it is missing, and chooses the save that the career comes back from: the last one, or the
  // one before when the last is not whole. Throws an Error, naming the files, when neither is.
  virtual void SetCurrentDirectory(std::string directoryName) = 0;
  // The career's last save was not whole, so it came back from the one before.
  virtual bool CameBackFromEarlierSave() const = 0;
  // The career in the current directory could not be loaded from the save chosen, though its files held that save: a
  // value in them cannot stand. Opens its folder again at the save before, for the next SetCurrentDirectory of it, and
  // sets the last save's files aside. False, changing nothing, when there is none to come back to: the career came from
  // the save before already, its folder keeps no record of its saves, or that save is not whole either.
  virtual bool ComeBackFromSaveBefore() = 0;
  // Opens a career's folder and reads its roots ahead, a few a frame, so that the SetCurrentDirectory and the loads
  // that follow cost little. What cannot be read ahead is left for them to report as they would have.
  virtual Task<> ReadAhead(std::string directoryName) = 0;
  // A root read so far from the file of that name (without its extension) in the folder being read ahead, for a look
  // before the career starts; null when there is none. Its load is still handed the root.
  virtual std::shared_ptr<const GameData> ReadAheadRoot(std::string_view fileName) const = 0;

  // The names of the data folder's folders that start with "Save", sorted.
  virtual std::vector<std::string> GetAllSaves() const = 0;
  bool HasSavesDatas() const { return !GetAllSaves().empty(); }
  // Whether that save folder holds a file.
  virtual bool IsSaveValid(std::string_view saveFolder) const = 0;
  // Removes a folder with all it holds. False, after logging, when it could not.
  virtual bool Delete(const std::filesystem::path& path) = 0;

  // Reads the file or, failing that, its backup; null when the root has no file yet. Unreadable files are renamed
  // aside, so that no later save overwrites them, and an Error says when no root of that type could be read. A career
  // root comes from the save that the career's folder chose, and is null when that save had not written it.
  virtual Task<std::shared_ptr<GameData>> Load(std::filesystem::path path, const TypeInfo* type) = 0;
  // Keeps the previous file as the backup. The root's text is made at once; the file is flushed and put in place on the
  // writer's thread, after every save before it, so that no frame waits for the disk. A failure to make the text is
  // thrown; one on the disk is logged, raised as SaveFailed on a later frame, and leaves the old files in place.
  virtual void Save(const std::shared_ptr<GameData>& data, const std::filesystem::path& path) = 0;
  // The same for several roots, each to its own path. None is replaced unless there is room for all, so that the clock
  // never runs ahead of the league. A root whose file still holds the text this manager last wrote there is left as it
  // is, with its backup; one that has no unsaved changes and whose file is the one last written is not even written
  // out as text.
  virtual void SaveTogether(const std::vector<std::shared_ptr<GameData>>& roots) = 0;
  // Waits until every save handed to the writer's thread is on the disk, and reports what failed: for whatever reads
  // the files as they are, and for a process about to fork.
  virtual void FinishWriting() = 0;
};

class SaveLoadManager final : public Object, public ISaveLoadManager {
 public:
  SaveLoadManager();

  const std::string& CurrentLoadedGameDirectory() const override { return _currentDirectory; }
  void SetCurrentDirectory(std::string directoryName) override;
  bool CameBackFromEarlierSave() const override;
  bool ComeBackFromSaveBefore() override;
  Task<> ReadAhead(std::string directoryName) override;
  std::shared_ptr<const GameData> ReadAheadRoot(std::string_view fileName) const override;
  std::vector<std::string> GetAllSaves() const override;
  bool IsSaveValid(std::string_view saveFolder) const override;
  bool Delete(const std::filesystem::path& path) override;
  Task<std::shared_ptr<GameData>> Load(std::filesystem::path path, const TypeInfo* type) override;
  void Save(const std::shared_ptr<GameData>& data, const std::filesystem::path& path) override;
  void SaveTogether(const std::vector<std::shared_ptr<GameData>>& roots) override;
  void FinishWriting() override;

  // The name under which a root's file would be kept in the cloud.
  static std::string PathToKey(const std::filesystem::path& path) { return path.stem().string(); }

  struct FileChange {
    std::filesystem::path path;
    std::string text;
  };

 private:
  struct WrittenFile {
    std::string text;
    FileStamp stamp;
  };

  // The stamp of the next save of the career, for a root that the career's save keeps.
  std::optional<SaveStamp> StampFor(const GameData& root) const;
  // The root read ahead from the chosen save's text of that file, if it is of the type; each is handed out once.
  std::shared_ptr<GameData> TakeReadAhead(const std::filesystem::path& path, const TypeInfo& type);
  bool IsAsWritten(const std::filesystem::path& path, const std::optional<FileStamp>& onDisk) const;
  // Whether the file is the one this manager last wrote there, with that text but for its stamp.
  bool Holds(const std::filesystem::path& path, const std::optional<FileStamp>& onDisk, const std::string& text) const;
  class Batch;
  struct RootText;
  // Makes the texts on a few threads, and hands each to `take` in the order given, as soon as the caller's own share of
  // them is made, and it and those before it are.
  void MakeTexts(std::vector<RootText>& texts, const std::function<void(RootText&)>& take) const;
  // Hands the files to the writer's thread, to be written together.
  void Write(std::shared_ptr<Batch> batch);
  // On the writer's thread: writes the files together, and the career's manifest after them when one of them is the
  // career's.
  void WriteOnDisk(Batch& batch);
  // Back on the main thread, in the order the batches were handed over.
  void Written(Batch& batch, std::uint64_t number, const std::exception_ptr& failure);

  // A career folder opened ahead of SetCurrentDirectory, or what opening it threw, and the roots read ahead from it.
  struct Ahead {
    std::string directory;
    std::optional<CareerFolder> career;
    std::exception_ptr failure;
    std::unordered_map<std::string, std::shared_ptr<GameData>> roots;
  };

  std::string _currentDirectory;
  std::optional<CareerFolder> _career;
  std::optional<Ahead> _ahead;
  // What each file was last given, and how it was left, by path.
  std::unordered_map<std::string, WrittenFile> _written;
  // The texts that the writer's thread has yet to put in place, and the number of the batch that holds each, by path.
  struct Writing {
    const std::string* text = nullptr;
    std::uint64_t batch = 0;
  };
  std::unordered_map<std::string, Writing> _writing;
  std::uint64_t _batchesHanded = 0;
  // The batch handed to the writer's thread last, which a later one joins while it waits for its turn.
  std::shared_ptr<Batch> _lastHanded;
  // The career's generation of the last save handed to the writer's thread that wrote a file the career keeps.
  std::int64_t _generation = 0;
  // Last, so that it has finished writing before anything that its saves use goes.
  SaveWriter _writer;
};

}  // namespace hg
