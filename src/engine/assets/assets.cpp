#include "engine/assets/assets.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/assets/start_up_reads.h"
#include "engine/assets/yaml_cache.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace hg {
namespace {

namespace fs = std::filesystem;

// Filled before main.
struct Extensions {
  std::map<std::string, Assets::FileLoader> formats;
  std::map<std::string, Assets::NameLoader> schemes;
  Assets::ReferenceResolver resolveReference = nullptr;
};

Extensions& Known() {
  static Extensions extensions;
  return extensions;
}

// Touches nothing of a context, for a thread of its own.
ContentListing ListContent(std::vector<fs::path> folders) {
  ContentListing files;
  for (const fs::path& root : folders) {
    std::error_code absent;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(root, absent)) {
      const std::string relative = item.path().lexically_relative(root).replace_extension().string();
      const std::size_t slash = relative.find('/');
      if (item.is_regular_file() && slash != std::string::npos) {
        files[relative] = {relative.substr(0, slash), relative.substr(slash + 1), item.path().extension(),
                           item.path().string()};
      }
    }
  }
  return files;
}

Value WithoutAnchors(Value root) {
  if (root.IsMap()) {
    // Such keys are only a place to keep anchors. In a single asset they may be fields, which ReadAsset sorts out.
    const bool isOneAsset = root.Find("$type") && !root.Find("assets");
    std::erase_if(root.Members(),
                  [&](const Value::Member& member) { return !isOneAsset && member.first.starts_with('_'); });
  }
  return root;
}

// Touches nothing of a context.
ParsedTree ParsedYaml(std::string_view text, const std::string& name, const YamlCache& cache) {
  ParsedTree tree = cache.Parse(text, name);
  tree.root = WithoutAnchors(std::move(tree.root));
  return tree;
}

// A file that a start read before it was ready, a line of the record: its location, a tab and its name.
struct StartRead {
  std::string location;
  std::string name;
};

bool IsContentYaml(const fs::path& location, const std::vector<fs::path>& folders) {
  return location.extension() == ".yaml" && std::ranges::any_of(folders, [&](const fs::path& folder) {
           const fs::path inside = location.lexically_normal().lexically_relative(folder.lexically_normal());
           return !inside.empty() && *inside.begin() != "..";
         });
}

// A start reads a few hundred files before it is ready; a line for every YAML file of the content, on a long path, is
// still less than this. A longer record is not one of ours.
constexpr std::size_t kMostStartRecordBytes = 256 << 10;

// A line that names anything but a YAML file of the content folders is passed over. A first start, or a record that
// cannot be read, only parses everything as it comes.
std::vector<StartRead> ReadStartRecord(const StartRecord& record, const std::vector<fs::path>& folders) {
  std::vector<StartRead> reads;
  for (const std::string& line : record.ReadKept(kMostStartRecordBytes)) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos && IsContentYaml(line.substr(0, tab), folders)) {
      reads.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
  }
  return reads;
}

Assets::FileLoader LoaderFor(const ContentFile& file) {
  for (const std::string& key : {file.folder, file.extension}) {
    if (const auto found = Known().formats.find(key); found != Known().formats.end()) {
      return found->second;
    }
  }
  return nullptr;
}

bool IsDataAsset(const ContentFile& file) {
  return file.extension == ".yaml" && file.folder != "scenes" && file.folder != "locale" && !LoaderFor(file);
}

bool IsAtOrBelow(std::string_view path, std::string_view folder) {
  return folder.empty() || path == folder || (path.starts_with(folder) && path[folder.size()] == '/');
}

class AssetReader final : public Reader {
 public:
  AssetReader() : Reader(Source::Content) {}

  void* Resolve(ValueRef reference, const TypeInfo& wanted) override {
    return Known().resolveReference ? Known().resolveReference(reference, wanted) : Reader::Resolve(reference, wanted);
  }
};

std::shared_ptr<Asset> LoadText(const ContentFile& file) {
  auto asset = std::make_shared<TextAsset>();
  asset->text = file.ReadBytes();
  return asset;
}

}  // namespace

HG_REGISTER(Asset)
HG_REGISTER(TextAsset, Asset)
HG_AT_STARTUP(Assets::AddFormat(".json", LoadText), Assets::AddFormat(".txt", LoadText))

std::string ContentFile::ReadBytes() const {
  return ReadFile(location);
}

ParsedTree ContentFile::ReadTree() const {
  if (std::optional<ParsedTree> ahead = Use<ContentListedAhead>().TakeParsed(*this)) {
    return std::move(*ahead);
  }
  return ReadingContent([this] { return ParsedYaml(ReadBytes(), DisplayName(), Use<YamlCache>()); });
}

Value ContentFile::ParseAgain() const {
  LogWarning("The tree that the cache kept of {} could not be used; the file is parsed again.", DisplayName());
  return ReadingContent([this] { return WithoutAnchors(Use<YamlCache>().ParseAgain(ReadBytes(), DisplayName())); });
}

struct Assets::Entry {
  ContentFile file;
  std::optional<ParsedTree> parsed;
  // By key within the file; the whole file's asset has the empty key.
  std::map<std::string, std::shared_ptr<Asset>> loaded;

  const Value& Yaml() {
    if (!parsed) {
      parsed.emplace(file.ReadTree());
    }
    RequireData();
    return parsed->root;
  }
  // After an asset could not be read from a tree that the cache kept: the text is parsed again in its place. False for
  // a tree parsed from the text, whose fault is the file's.
  bool ParseAgain() {
    if (!parsed || !parsed->isKept) {
      return false;
    }
    parsed.emplace(ParsedTree{.root = file.ParseAgain(), .isKept = false});
    return true;
  }
  // A file of data is one asset or several: an empty one is one cut short, not one that holds no asset.
  void RequireData() const {
    const Value& root = parsed->root;
    if (IsDataAsset(file) && !root.IsMap()) {
      ReadingContent([&] { root.Fail(root.IsNull() ? "the file is empty" : "expected a map of fields"); });
    }
  }
  const Value* Bundle() { return IsDataAsset(file) ? Yaml().Find("assets") : nullptr; }
  std::string PathOf(const std::string& member) const { return member.empty() ? file.path : file.path + "/" + member; }
};

void Assets::AddFormat(std::string extensionOrFolder, FileLoader loader) {
  Known().formats[std::move(extensionOrFolder)] = loader;
}

void Assets::AddScheme(std::string prefix, NameLoader loader) {
  Known().schemes[std::move(prefix)] = loader;
}

void Assets::SetReferenceResolver(ReferenceResolver resolver) {
  Known().resolveReference = resolver;
}

struct ContentListedAhead::Parsing {
  static constexpr int kLowestPriority = 19;

  std::mutex mutex;
  // By location, the files of the last start's record that are not taken yet, and their trees once they are parsed.
  std::map<std::string, std::optional<ParsedTree>, std::less<>> trees;
  // Each line a file's location, a tab and its name: those read so far while the start is not ready, under the mutex.
  // Kept for the next start on the data folder, as a player's starts are alike.
  StartRecord record{"start_up.reads"};
  bool isNoting = true;

  void Parse(const std::vector<StartRead>& files, const YamlCache& cache) {
    // Only in the time that the rest of the game leaves, so that the window opens no later.
    setpriority(PRIO_PROCESS, gettid(), kLowestPriority);
    for (const StartRead& file : files) {
      if (!IsWanted(file)) {
        continue;
      }
      std::optional<ParsedTree> tree;
      try {
        tree = ParsedYaml(ReadFile(file.location), file.name, cache);
      } catch (const std::exception&) {
        // Its reading says what is wrong with it.
      }
      const std::lock_guard lock(mutex);
      if (const auto found = trees.find(file.location); found != trees.end()) {
        found->second = std::move(tree);
      }
    }
  }

  bool IsWanted(const StartRead& file) {
    const std::lock_guard lock(mutex);
    return trees.contains(file.location);
  }
};

ContentListedAhead::ContentListedAhead()
    : _listing(std::async(std::launch::async, ListContent, App().Options().contentFolders)),
      _parsing(std::make_shared<Parsing>()) {
  std::vector<StartRead> files = ReadStartRecord(_parsing->record, App().Options().contentFolders);
  for (const StartRead& file : files) {
    _parsing->trees[file.location];
  }
  if (!files.empty()) {
    _parser = std::async(std::launch::async, &Parsing::Parse, _parsing, std::move(files), Use<YamlCache>());
  }
}

ContentListedAhead::~ContentListedAhead() {
  {
    const std::lock_guard lock(_parsing->mutex);
    _parsing->trees.clear();
  }
  FinishParsing();
  if (_listing.valid()) {
    _listing.wait();
  }
}

ContentListing ContentListedAhead::Take() {
  return _listing.valid() ? _listing.get() : ListContent(App().Options().contentFolders);
}

void ContentListedAhead::FinishParsing() {
  if (_parser.valid()) {
    _parser.wait();
  }
}

// A file that the parsing has not reached is parsed by its reading rather than waited for, and then left out there.
std::optional<ParsedTree> ContentListedAhead::TakeParsed(const ContentFile& file) {
  const std::lock_guard lock(_parsing->mutex);
  if (_parsing->isNoting) {
    _parsing->record.Note(file.location + "\t" + file.DisplayName());
  }
  const auto found = _parsing->trees.find(file.location);
  if (found == _parsing->trees.end()) {
    return std::nullopt;
  }
  std::optional<ParsedTree> tree = std::move(found->second);
  _parsing->trees.erase(found);
  return tree;
}

void ContentListedAhead::StartIsReady() {
  {
    const std::lock_guard lock(_parsing->mutex);
    if (!std::exchange(_parsing->isNoting, false)) {
      return;
    }
    _parsing->trees.clear();
  }
  // Nothing notes any more, so the record is written outside the lock.
  _parsing->record.Keep();
}

Assets::Assets() {
  Take(Use<ContentListedAhead>().Take());
}

void Assets::Rescan() {
  Take(ListContent(App().Options().contentFolders));
}

void Assets::Take(ContentListing files) {
  for (auto& [name, file] : files) {
    const auto [first, last] = _entries.equal_range(file.path);
    const auto known =
        std::find_if(first, last, [&](const auto& entry) { return entry.second->file.folder == file.folder; });
    if (known == last) {
      _entries.emplace(file.path, std::make_shared<Entry>(file));
    } else if (known->second->file.location != file.location) {
      known->second = std::make_shared<Entry>(file);
    }
  }
}

const ContentFile* Assets::FindFile(std::string_view folder, std::string_view path) const {
  for (auto [entry, last] = _entries.equal_range(path); entry != last; ++entry) {
    if (entry->second->file.folder == folder) {
      return &entry->second->file;
    }
  }
  return nullptr;
}

std::vector<const ContentFile*> Assets::Files(std::string_view folder) const {
  std::vector<const ContentFile*> files;
  for (const auto& [path, entry] : _entries) {
    if (folder.empty() || entry->file.folder == folder) {
      files.push_back(&entry->file);
    }
  }
  return files;
}

std::shared_ptr<Asset> Assets::Named(std::shared_ptr<Asset> asset, std::string_view path) {
  if (asset) {
    asset->_assetPath = path;
    asset->_assetName = path.substr(path.rfind('/') + 1);
  }
  return asset;
}

std::shared_ptr<Asset> Assets::ReadAsset(Entry& entry, const std::string& member, const Value& value) {
  const Value& typeName = value.Find("$type") ? value.At("$type") : entry.Yaml().At("$type");
  const TypeInfo* type = FromValue<TypePointer>(typeName, Reader::Source::Content);
  const std::shared_ptr<void> object = type && type->CanCreate() ? type->Create() : nullptr;
  auto* asAsset = object ? static_cast<Asset*>(type->Cast(object.get(), TypeOf<Asset>())) : nullptr;
  if (!asAsset) {
    typeName.Fail("this type is not an asset that can be created");
  }
  // Kept before it is read, so that assets may refer to each other.
  const std::shared_ptr<Asset> asset = Named({object, asAsset}, entry.PathOf(member));
  entry.loaded[member] = asset;
  try {
    AssetReader reader;
    Value fields = value;
    if (member.empty()) {
      std::erase_if(fields.Members(), [&](const Value::Member& field) {
        return field.first.starts_with('_') && !type->FindField(object.get(), field.first);
      });
    }
    type->Read(object.get(), fields, reader);
  } catch (...) {
    entry.loaded.erase(member);
    throw;
  }
  return asset;
}

std::shared_ptr<Asset> Assets::LoadFrom(Entry& entry, const std::string& member) {
  if (const auto found = entry.loaded.find(member); found != entry.loaded.end()) {
    return found->second;
  }
  return ReadingContent([&] {
    try {
      return ReadFrom(entry, member);
    } catch (const std::exception&) {
      if (!entry.ParseAgain()) {
        throw;
      }
    }
    return ReadFrom(entry, member);
  });
}

std::shared_ptr<Asset> Assets::ReadFrom(Entry& entry, const std::string& member) {
  if (const Value* bundle = entry.Bundle()) {
    const Value* value = bundle->Find(member);
    return value ? ReadAsset(entry, member, *value) : nullptr;
  }
  if (!member.empty()) {
    return nullptr;
  }
  if (IsDataAsset(entry.file)) {
    return ReadAsset(entry, member, entry.Yaml());
  }
  const FileLoader load = LoaderFor(entry.file);
  return load ? entry.loaded[member] = Named(load(entry.file), entry.file.path) : nullptr;
}

std::vector<std::shared_ptr<Asset>> Assets::LoadEvery(Entry& entry) {
  std::vector<std::shared_ptr<Asset>> assets;
  if (const Value* bundle = entry.Bundle()) {
    for (const auto& [member, value] : bundle->Members()) {
      assets.push_back(LoadFrom(entry, member));
    }
  } else if (std::shared_ptr<Asset> asset = LoadFrom(entry, "")) {
    assets.push_back(std::move(asset));
  }
  return assets;
}

std::shared_ptr<Asset> Assets::LoadFromScheme(std::string_view path) {
  if (const auto found = _generated.find(path); found != _generated.end()) {
    return found->second;
  }
  for (const auto& [prefix, load] : Known().schemes) {
    if (path.starts_with(prefix)) {
      return _generated[std::string(path)] = Named(load(path.substr(prefix.size())), path);
    }
  }
  return nullptr;
}

std::shared_ptr<Asset> Assets::Load(std::string_view path, const TypeInfo& type) {
  if (std::shared_ptr<Asset> generated = LoadFromScheme(path)) {
    return type.FromObject(generated.get()) ? generated : nullptr;
  }
  // The file of that very path first, then each shorter path as a file of several assets.
  for (std::size_t end = path.size(); end != std::string_view::npos && end > 0; end = path.rfind('/', end - 1)) {
    const std::string member(path.substr(std::min(end + 1, path.size())));
    for (auto [entry, last] = _entries.equal_range(path.substr(0, end)); entry != last; ++entry) {
      std::shared_ptr<Asset> asset = LoadFrom(*entry->second, member);
      if (type.FromObject(asset.get())) {
        Note(*asset);
        return asset;
      }
    }
  }
  return nullptr;
}

void Assets::Note(const Asset& asset) {
  if (_isNotingLoads && !asset.AssetPath().empty()) {
    Use<StartUpReads>().NoteAsset(asset.AssetPath());
  }
}

std::vector<std::shared_ptr<Asset>> Assets::LoadAll(std::string_view path, const TypeInfo& type) {
  std::vector<std::shared_ptr<Asset>> assets;
  const auto take = [&](Entry& entry) {
    for (std::shared_ptr<Asset>& asset : LoadEvery(entry)) {
      if (type.FromObject(asset.get()) && IsAtOrBelow(asset->AssetPath(), path)) {
        Note(*asset);
        assets.push_back(std::move(asset));
      }
    }
  };
  // Files of several assets above the path come first, as their paths sort before it: "A", then "A/B" for "A/B/C".
  for (std::size_t end = path.find('/'); end != std::string_view::npos; end = path.find('/', end + 1)) {
    for (auto [entry, last] = _entries.equal_range(path.substr(0, end)); entry != last; ++entry) {
      if (entry->second->Bundle()) {
        take(*entry->second);
      }
    }
  }
  // Then the path and what is below it. Between them sort only paths that merely begin with it, such as "A B".
  for (auto entry = _entries.lower_bound(path); entry != _entries.end() && entry->first.starts_with(path); ++entry) {
    if (IsAtOrBelow(entry->first, path)) {
      take(*entry->second);
    }
  }
  return assets;
}

std::vector<std::shared_ptr<Asset>> Assets::LoadFile(const ContentFile& file) {
  for (auto [entry, last] = _entries.equal_range(file.path); entry != last; ++entry) {
    if (entry->second->file.folder == file.folder) {
      return LoadEvery(*entry->second);
    }
  }
  return {};
}

void Assets::Unload(std::string_view path) {
  const auto isUnused = [path](const auto& kept) {
    return kept.second.use_count() == 1 && kept.second->AssetPath() == path;
  };
  std::erase_if(_generated, isUnused);
  for (auto [entry, last] = _entries.equal_range(path); entry != last; ++entry) {
    std::erase_if(entry->second->loaded, isUnused);
  }
}

void Assets::ReleaseParsedFiles() {
  for (auto& [path, entry] : _entries) {
    entry->parsed.reset();
  }
}

struct AssetLoad::State final : Object {
  std::vector<std::shared_ptr<Asset>> results;
  Task<> done;
  bool released = false;

  Task<> Finish(std::function<std::vector<std::shared_ptr<Asset>>()> load) {
    co_await NextFrame();
    if (!released) {
      Guarded([&] { results = load(); });
    }
  }

  Task<> FinishFileByFile(std::string label, const TypeInfo* type) {
    std::vector<const ContentFile*> files;
    for (const ContentFile* file : Use<Assets>().Files()) {
      if (IsAtOrBelow(file->path, label)) {
        files.push_back(file);
      }
    }
    for (const ContentFile* file : files) {
      co_await NextFrame();
      if (released) {
        co_return;
      }
      Guarded([&] {
        for (std::shared_ptr<Asset>& asset : Use<Assets>().LoadFile(*file)) {
          if (type->FromObject(asset.get())) {
            results.push_back(std::move(asset));
          }
        }
      });
    }
  }
};

AssetLoad AssetLoad::Begin(std::function<std::vector<std::shared_ptr<Asset>>()> load) {
  AssetLoad handle;
  handle._state = std::make_shared<State>();
  handle._state->done = handle._state->Finish(std::move(load));
  return handle;
}

AssetLoad AssetLoad::ByAddress(std::string address, const TypeInfo& type) {
  return Begin([address = std::move(address), &type] {
    std::vector<std::shared_ptr<Asset>> found = {Use<Assets>().Load(address, type)};
    std::erase(found, nullptr);
    return found;
  });
}

AssetLoad AssetLoad::ByLabel(std::string label, const TypeInfo& type) {
  return Begin([label = std::move(label), &type] { return Use<Assets>().LoadAll(label, type); });
}

AssetLoad AssetLoad::ByLabelFileByFile(std::string label, const TypeInfo& type) {
  AssetLoad handle;
  handle._state = std::make_shared<State>();
  handle._state->done = handle._state->FinishFileByFile(std::move(label), &type);
  return handle;
}

bool AssetLoad::IsValid() const {
  return _state && !_state->released;
}

Task<> AssetLoad::Done() const {
  return _state ? _state->done : Task<>();
}

const std::vector<std::shared_ptr<Asset>>& AssetLoad::Results() const {
  static const std::vector<std::shared_ptr<Asset>> kNone;
  return _state ? _state->results : kNone;
}

void AssetLoad::Release() {
  if (!IsValid()) {
    return;
  }
  _state->released = true;
  while (!_state->results.empty()) {
    const std::string path = _state->results.back()->AssetPath();
    _state->results.pop_back();
    Use<Assets>().Unload(path);
  }
}

namespace {

// The pictures and sounds that content named and did not have, each reported once.
struct MissingAssets {
  std::set<std::string, std::less<>> paths;
};

}  // namespace

std::shared_ptr<Asset> detail::ReadAssetPath(ValueRef path, const TypeInfo& type, const Reader& reader) {
  std::shared_ptr<Asset> asset = Use<Assets>().Load(path.AsText(), type);
  if (!asset && reader.IsContent()) {
    const std::string fault = fmt::format("there is no {} at \"{}\"", type.Name(), path.AsText());
    if (!type.MayBeMissing()) {
      path.Fail(fault);
    }
    if (Use<MissingAssets>().paths.emplace(path.AsText()).second) {
      LogError("{}", path.Placed(fault));
    }
    return nullptr;
  }
  // A save may name content that a later version no longer has; that must not cost the rest of the file.
  if (!asset) {
    LogWarning("There is no {} at \"{}\".", type.Name(), path.AsText());
  }
  return asset;
}

}  // namespace hg
