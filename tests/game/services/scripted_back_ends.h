/*
 * Replaces the app store and the ad service in tests, recording calls and leaving the outcome to
 * the test. ScriptedStore turns the definitions it receives into products at start-up, and a test
 * then settles a purchase by calling ReportPaid or raising PurchaseFailed. ScriptedAds counts the
 * shows of its two full-screen units.
 */
#pragma once

#include "engine/online/online_back_ends.h"

// Outside services that do nothing until the test tells them to.
namespace hg {

class ScriptedStore final : public IAppStore {
 public:
  enum class Start { Succeeds, Fails, NeverAnswers };

  Task<> StartServices(std::string) override { return {}; }
  // Reads start, so a test must set it before the boot. The products are filled in before
  // Initialized is raised, so that listeners find them. NeverAnswers raises neither signal.
  void Initialize(const std::vector<StoreProductDefinition>& definitions) override {
    if (start == Start::Fails) {
      InitializeFailed.Raise("NoProductsAvailable", "");
    } else if (start == Start::Succeeds) {
      for (const StoreProductDefinition& definition : definitions) {
        _products.push_back({definition.id, true, "Title", "Text", "EUR", 1.5});
      }
      Initialized.Raise();
    }
  }
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void Purchase(const std::string& id) override { purchases.push_back(id); }
  bool OpenGamePage() override {
    ++pagesOpened;
    return hasGamePage;
  }

  // The id must be among the products of a successful Initialize, because the entry found is used
  // directly.
  void ReportPaid(const std::string& id) { Purchased.Raise(*std::ranges::find(_products, id, &StoreProduct::id)); }

  Start start = Start::Succeeds;
  int pagesOpened = 0;
  bool hasGamePage = true;
  std::vector<std::string> purchases;

 private:
  std::vector<StoreProduct> _products;
};

class ScriptedAds final : public IAdMediation {
 public:
  class Unit final : public IFullScreenAds {
   public:
    void Load(const std::string&) override {}
    bool IsReady(const std::string&) const override { return isLoaded; }
    void Show(const std::string&) override { ++shows; }

    bool isLoaded = true;
    int shows = 0;
  };

  std::string Name() const override { return "scripted"; }
  void Initialize(const std::string&, const std::string&) override { Initialized.Raise(); }
  bool IsInitialized() const override { return true; }
  Unit& Interstitials() override { return _interstitials; }
  Unit& Rewarded() override { return _rewarded; }
  IBannerAds& Banners() override { Fail("The game shows no banners."); }

 private:
  Unit _interstitials;
  Unit _rewarded;
};

}  // namespace hg
