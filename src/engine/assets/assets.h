#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/yaml_cache.h"
#include "engine/base/context.h"
#include "engine/base/error.h"
#include "engine/base/task.h"
#include "engine/reflect/type.h"

namespace hg {

// The file content/art/Flags/TR.svg has the folder "art", the path "Flags/TR" and the extension ".svg".
struct ContentFile {
  std::string folder;
  std::string path;
  std::string extension;
  // Kept as text: a path of its own would also keep each of its parts, and the game knows thousands of files.
  std::string location;

  std::string DisplayName() const { return folder + "/" + path + extension; }
  std::string ReadBytes() const;
  // Hands the file's tree to `use`, and gives what `use` gives. A tree that the cache kept and that `use` cannot take
  // is the cache's fault rather than the file's: the text is parsed again, its tree kept in place of the other and
  // handed to `use` once more, so that only what fails then is the file's. What fails is a ContentError.
  template <class Use>
  auto ReadYaml(Use&& use) const;
  // The file's tree, kept or parsed now. What fails is a ContentError.
  ParsedTree ReadTree() const;
  // The file's text parsed now whatever the cache kept, and its tree kept in place of the other, for a kept tree that
  // could not be used. What fails is a ContentError.
  Value ParseAgain() const;
};

template <class Use>
auto ContentFile::ReadYaml(Use&& use) const {
  return ReadingContent([&] {
    ParsedTree tree = ReadTree();
    if (tree.isKept) {
      try {
        return use(std::as_const(tree.root));
      } catch (const std::exception&) {
        tree.root = ParseAgain();
      }
    }
    return use(std::as_const(tree.root));
  });
}

// The content folders' files by folder and path, a later folder's over an earlier one's.
using ContentListing = std::map<std::string, ContentFile>;

// The content folders are listed on a thread of their own from the making of this, so that a start lists them while the
// window opens; the assets take the listing when they are first used. Another thread parses meanwhile the YAML files
// that the last start over the same folders read before it was ready, in the order it read them, so that this start
// finds their trees made. Both touch nothing of a context.
class ContentListedAhead {
 public:
  ContentListedAhead();
  ~ContentListedAhead();
  ContentListedAhead(const ContentListedAhead&) = delete;
  ContentListedAhead& operator=(const ContentListedAhead&) = delete;

  // The listing made ahead, once; a listing made now after that. What the listing threw is thrown here.
  ContentListing Take();
  // The file's tree parsed ahead, once it is; none for a file that is not parsed ahead, was taken before, or did not
  // parse there. Until the start is ready, the file counts as read before it was.
  std::optional<ParsedTree> TakeParsed(const ContentFile& file);
  // The files read until now are the ones that the next start parses ahead. The trees not taken are let go.
  void StartIsReady();
  // Waits for the parsing ahead to end, for a check that must find every tree made.
  void FinishParsing();

 private:
  struct Parsing;

  std::future<ContentListing> _listing;
  std::shared_ptr<Parsing> _parsing;
  std::future<void> _parser;
};

// Finds, loads and keeps assets. A YAML file is the asset that its `$type` names, or holds several under `assets:`,
// each at the file's path followed by "/" and its key.
class Assets final : public Object {
 public:
  using FileLoader = std::shared_ptr<Asset> (*)(const ContentFile& file);
  using NameLoader = std::shared_ptr<Asset> (*)(std::string_view name);
  using ReferenceResolver = void* (*)(ValueRef reference, const TypeInfo& wanted);

  // With HG_AT_STARTUP: teaches the loader an extension (".svg") or a whole folder ("templates").
  static void AddFormat(std::string extensionOrFolder, FileLoader loader);
  // With HG_AT_STARTUP: paths that begin with the prefix ("icon:") are made by code, null for an unknown name.
  static void AddScheme(std::string prefix, NameLoader loader);
  // Lets data assets refer to templates.
  static void SetReferenceResolver(ReferenceResolver resolver);

  Assets();

  // Null when there is no such asset of that type. A broken file throws an Error with file and line.
  std::shared_ptr<Asset> Load(std::string_view path, const TypeInfo& type);
  // Everything of the type at or below the path, ordered by file and then as written.
  std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path, const TypeInfo& type);
  // Every asset that one file holds; none for a file that is not an asset.
  std::vector<std::shared_ptr<Asset>> LoadFile(const ContentFile& file);
  // Forgets an asset that nobody else holds, so that it is freed.
  void Unload(std::string_view path);
  // Lets go of the parsed text of every YAML file, which its loaded assets have copied; a later load of another asset
  // from one of them reads the file again. Not while an asset is being read.
  void ReleaseParsedFiles();

  const ContentFile* FindFile(std::string_view folder, std::string_view path) const;
  // In order of path; of every folder when none is named.
  std::vector<const ContentFile*> Files(std::string_view folder = {}) const;
  // Looks for files again, after some were added.
  void Rescan();

  // While on, the path of each asset that Load and LoadAll hand out is noted by StartUpReads.
  void NoteLoads(bool isNoting) { _isNotingLoads = isNoting; }

 private:
  struct Entry;

  // An empty `member` asks for the asset that the whole file is. What fails in reading it is a ContentError.
  std::shared_ptr<Asset> LoadFrom(Entry& entry, const std::string& member);
  std::shared_ptr<Asset> ReadFrom(Entry& entry, const std::string& member);
  std::shared_ptr<Asset> ReadAsset(Entry& entry, const std::string& member, const Value& value);
  std::vector<std::shared_ptr<Asset>> LoadEvery(Entry& entry);
  std::shared_ptr<Asset> LoadFromScheme(std::string_view path);
  void Note(const Asset& asset);
  void Take(ContentListing files);
  static std::shared_ptr<Asset> Named(std::shared_ptr<Asset> asset, std::string_view path);

  std::multimap<std::string, std::shared_ptr<Entry>, std::less<>> _entries;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> _generated;
  bool _isNotingLoads = false;
};

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::dynamic_pointer_cast<T>(Use<Assets>().Load(path, TypeOf<T>()));
}

// For an asset that the game cannot do without: a missing one is an Error.
template <class T>
std::shared_ptr<T> LoadRequired(std::string_view path) {
  std::shared_ptr<T> asset = Load<T>(path);
  if (!asset) {
    Fail("There is no {} at \"{}\".", TypeOf<T>().Name(), path);
  }
  return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
  std::vector<std::shared_ptr<T>> found;
  for (const std::shared_ptr<Asset>& asset : Use<Assets>().LoadAll(path, TypeOf<T>())) {
    found.push_back(std::dynamic_pointer_cast<T>(asset));
  }
  return found;
}

// A load that finishes in a later frame and keeps its assets until it is released. Copies share the load.
// An address is an asset's path; a label is a folder's.
class AssetLoad {
 public:
  AssetLoad() = default;
  static AssetLoad ByAddress(std::string address, const TypeInfo& type);
  static AssetLoad ByLabel(std::string label, const TypeInfo& type);
  // The same, a file a frame, so that many large pictures cost no long frame.
  static AssetLoad ByLabelFileByFile(std::string label, const TypeInfo& type);

  // False for an empty or released load.
  bool IsValid() const;
  // Ends when the load does, whether or not it found anything.
  Task<> Done() const;
  const std::vector<std::shared_ptr<Asset>>& Results() const;
  // Null when nothing was found.
  template <class T>
  std::shared_ptr<T> Result() const {
    return Results().empty() ? nullptr : std::dynamic_pointer_cast<T>(Results().front());
  }
  void Release();

 private:
  struct State;
  static AssetLoad Begin(std::function<std::vector<std::shared_ptr<Asset>>()> load);

  std::shared_ptr<State> _state;
};

namespace detail {
std::shared_ptr<Asset> ReadAssetPath(ValueRef path, const TypeInfo& type, const Reader& reader);
}

// A file with a field that refers to an asset includes this header where the field is described.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct Codec<std::shared_ptr<T>> : detail::RecordPointerCodec<T> {
  using Embedded = detail::RecordPointerCodec<T>;

  static void Read(std::shared_ptr<T>& target, ValueRef value, Reader& reader) {
    if (value.IsText()) {
      target = std::dynamic_pointer_cast<T>(detail::ReadAssetPath(value, TypeOf<std::remove_const_t<T>>(), reader));
    } else {
      Embedded::Read(target, value, reader);
    }
  }
  static void Write(const std::shared_ptr<T>& source, Writer& writer) {
    if (source && !source->AssetPath().empty()) {
      writer.Text(source->AssetPath());
    } else {
      Embedded::Write(source, writer);
    }
  }
  static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, Copier&) { target = source; }
};

}  // namespace hg
