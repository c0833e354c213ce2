/*
 * Gives OnlineBackEnds the services it starts with, which answer on this machine; only the cloud
 * goes over HTTP, when cloud.url is set. The ads and the store answer by raising events before the
 * asking call returns, so listeners must be attached first. Event logger, design analytics and
 * attribution share one path: they hand their events to RecordLocally, which appends them to a
 * file. Remote settings take two steps, since what Fetch reads stays out of sight of Find until
 * Activate.
 */
#include "engine/online/online_back_ends.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/backends/open_url.h"
#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/base/time.h"

namespace hg {
namespace {

// Has no ads to show. A unit that reports one as loaded ends it, rewarded, the moment it is shown.
class LocalFullScreenAds final : public IFullScreenAds {
 public:
  // Readiness is fixed here for the object's life; Load neither changes it nor raises an event.
  explicit LocalFullScreenAds(bool loaded) : _loaded(loaded) {}

  void Load(const std::string&) override {}
  bool IsReady(const std::string&) const override { return _loaded; }
  // The reward comes before Hidden, so a listener that settles the outcome on Hidden already knows
  // of it. Only adUnitId is filled in; the rest of the info keeps its defaults.
  void Show(const std::string& adUnitId) override {
    const AdInfo info{.adUnitId = adUnitId};
    if (!_loaded) {
      DisplayFailed.Raise(info);
      return;
    }
    Displayed.Raise(info);
    RewardReceived.Raise(info);
    Hidden.Raise(info);
  }

 private:
  bool _loaded;
};

class LocalBannerAds final : public IBannerAds {
 public:
  void Create(const std::string&) override {}
  void Show(const std::string&) override {}
  void Hide(const std::string&) override {}
};

class LocalAdMediation final : public IAdMediation {
 public:
  std::string Name() const override { return "local"; }
  void Initialize(const std::string&, const std::string&) override {
    // Set before the event, so that a handler that asks IsInitialized gets true.
    _initialized = true;
    Initialized.Raise();
  }
  bool IsInitialized() const override { return _initialized; }
  IFullScreenAds& Interstitials() override { return _interstitials; }
  IFullScreenAds& Rewarded() override { return _rewarded; }
  IBannerAds& Banners() override { return _banners; }

 private:
  bool _initialized = false;
  // Never ready, so showing one ends in DisplayFailed.
  LocalFullScreenAds _interstitials{false};
  // The game offers second chances only while a rewarded ad is loaded.
  LocalFullScreenAds _rewarded{true};
  LocalBannerAds _banners;
};

// Sells nothing, and never pretends to have been paid.
class LocalAppStore final : public IAppStore {
 public:
  Task<> StartServices(std::string) override { return {}; }
  // Reports success although the definitions are ignored: Products() stays empty.
  void Initialize(const std::vector<StoreProductDefinition>&) override { Initialized.Raise(); }
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void Purchase(const std::string& productId) override { PurchaseFailed.Raise(productId, kPurchasingUnavailable); }
  // The result tells whether a page is configured, not whether anything opened it.
  bool OpenGamePage() override {
    const std::string page = App().Setting("store.page_url");
    if (page.empty()) {
      LogInfo("There is no store page to open.");
      return false;
    }
    OpenUrl(page);
    return true;
  }

 private:
  std::vector<StoreProduct> _products;
};

// Appends one line of JSON to analytics.jsonl in the data folder. A full file replaces the one before it.
void RecordLocally(std::string_view service, std::string_view event, const Value::Map& values) {
  // Checked before the write, so the last line may carry the file past the limit: at 524,287 bytes
  // it still takes one more.
  constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;
  const std::filesystem::path file = App().DataFolder() / "analytics.jsonl";

  std::error_code failure;
  // For a missing file file_size returns the largest possible number, which passes the comparison.
  // The second test, read after the call has set the error code, keeps the first run from renaming
  // nothing.
  if (std::filesystem::file_size(file, failure) >= kMaxFileBytes && !failure) {
    // A failed rename is not reported; the line below is then appended to the full file.
    std::filesystem::rename(file, App().DataFolder() / "analytics.old.jsonl", failure);
  }
  const Value line =
      Value::Map{{"time", Time::UtcNow().ToIso()}, {"service", service}, {"event", event}, {"values", values}};
  // The file is opened and closed for each event. The endl flushes before the stream is tested, so
  // a failed write shows up here and costs a warning, not an exception.
  if (!(std::ofstream(file, std::ios::app) << WriteJson(line) << std::endl)) {
    LogWarning("Could not write to {}.", file.string());
  }
}

class LocalEventLogger final : public IEventLogger {
 public:
  Task<std::string> CheckDependencies() override { return Completed(std::string()); }
  void LogEvent(std::string_view name, const Value::Map& parameters) override {
    RecordLocally("events", name, parameters);
  }
};

class LocalDesignAnalytics final : public IDesignAnalytics {
 public:
  // The flag only serves IsInitialized; events are recorded without regard to it.
  void Initialize() override { _initialized = true; }
  bool IsInitialized() const override { return _initialized; }
  void DesignEvent(std::string_view name, const Value::Map& fields) override { RecordLocally("design", name, fields); }
  void ProgressionEvent(ProgressionStatus status, std::string_view level, const Value::Map& fields) override {
    // Indexed by the enum's number, so the order must match ProgressionStatus: Complete is 2 and
    // gives "complete". A new status needs its name at the same place.
    constexpr std::array kStatusNames = {"undefined", "start", "complete", "fail"};
    Value::Map values = fields;
    values.emplace_back("status", kStatusNames[static_cast<std::size_t>(status)]);
    // The level stands in the record where other services put the event's name; the status travels
    // among the values.
    RecordLocally("progression", level, values);
  }

 private:
  bool _initialized = false;
};

class LocalAttribution final : public IAttribution {
 public:
  void SendEvent(std::string_view name, const Value::Map& values) override {
    RecordLocally("attribution", name, values);
  }
  void LogAdRevenue(const AdRevenue& revenue, const Value::Map& parameters) override {
    Value::Map values = {{"network", revenue.monetizationNetwork},
                         {"mediation", revenue.mediationNetwork},
                         {"currency", revenue.currency},
                         {"revenue", revenue.revenue}};
    // The caller's parameters follow the four entries taken from the revenue.
    values.insert(values.end(), parameters.begin(), parameters.end());
    RecordLocally("attribution", "ad_revenue", values);
  }
};

class LocalSocialNetwork final : public ISocialNetwork {
 public:
  void Initialize() override {}
};

// Reads the JSON object in the file that the setting "remote_config.file" names.
class LocalRemoteSettings final : public IRemoteSettings {
 public:
  // The timeout is not used. Without a configured file the earlier fetched values stay.
  Task<> Fetch(Seconds) override {
    const std::string file = App().Setting("remote_config.file");
    if (!file.empty()) {
      const Value document = ParseJson(ReadFile(file), file);
      std::map<std::string, std::string> values;
      for (const auto& [key, value] : document.Members()) {
        // Text is kept without quotes and anything else as its JSON: 3 becomes "3" and true
        // becomes "true".
        values[key] = value.IsText() ? value.AsText() : WriteJson(value);
      }
      // Assigned only once the whole file is read, so an exception on the way leaves the previous
      // fetch whole.
      _fetched = std::move(values);
    }
    co_return;
  }
  // Replaces the whole set, so a key that is gone from the file is gone here too. It copies, so
  // activating twice does no harm.
  void Activate() override { _active = _fetched; }
  std::optional<std::string> Find(const std::string& key) const override {
    const auto found = _active.find(key);
    return found == _active.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, std::string> _fetched;
  std::map<std::string, std::string> _active;
};

}  // namespace

// The setting cloud.url is read only here; changing it later does not switch the cloud.
OnlineBackEnds::OnlineBackEnds()
    : ads(std::make_shared<LocalAdMediation>()),
      store(std::make_shared<LocalAppStore>()),
      eventLogger(std::make_shared<LocalEventLogger>()),
      designAnalytics(std::make_shared<LocalDesignAnalytics>()),
      attribution(std::make_shared<LocalAttribution>()),
      socialNetwork(std::make_shared<LocalSocialNetwork>()),
      remoteSettings(std::make_shared<LocalRemoteSettings>()),
      cloud(App().Setting("cloud.url").empty() ? MakeLocalCloud() : MakeHttpCloud(App().Setting("cloud.url"))) {}

}  // namespace hg
