#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "game/core/helpers/serializable_values.h"
#include "game/core/helpers/text_format.h"
#include "game/economy/items/item_data.h"

namespace hg {

// A text field that finds values by their keys while the player types. The match is on the whole text, by edit
// distance, so "enrgy drnk" finds "energy drink" but a short query never finds a long key. The screen that hosts the
// bar registers the keys and handles the matches.
template <class T>
class SearchbarGUI : public Component {
 public:
  static constexpr float kMinSimilarity = 0.65f;
  static constexpr const char* kPrompt = "Search...";

  static void Describe(Type<SearchbarGUI>& type) {
    type.template Base<Component>();
    type.Field("inputField", &SearchbarGUI::_searchbarInputField);
  }

  // A key may stand for several values, and a value for several keys.
  void Add(const std::string& key, T value) { _items[key].push_back(std::move(value)); }
  bool Remove(const std::string& key) { return _items.erase(key) > 0; }
  void Clear() { _items.clear(); }

  // Back to the prompt, showing everything.
  void Reset() {
    _searchbarInputField->SetTextWithoutNotify(kPrompt);
    _query.clear();
  }
  // Whether a host that filters by the search shows the value: every value while there is no query.
  bool Shows(const T& value) const { return _query.empty() || _matches.contains(value); }

  // The values of every key close enough to the text, raised after each change that leaves some text, even when none
  // matches. The set has no order.
  Event<const std::unordered_set<T>&> OnMatchFound;
  // The text was emptied: whoever filtered by the matches shows everything again.
  Event<> OnCleared;

  void OnValueChanged(const std::string& text) {
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
      _query.clear();
      if (!text.empty()) {
        _searchbarInputField->SetTextWithoutNotify("");
      }
      OnCleared.Raise();
      return;
    }
    _query = ToLower(text);
    _matches.clear();
    for (const auto& [key, values] : _items) {
      if (CalculateSimilarity(_query, key) > kMinSimilarity) {
        _matches.insert(values.begin(), values.end());
      }
    }
    OnMatchFound.Raise(_matches);
  }

  // The prompt goes at the first click into the field.
  void OnSelect() { _searchbarInputField->SetText(""); }

 protected:
  void OnCreate() override {
    _searchbarInputField->SetTextWithoutNotify(kPrompt);
    _searchbarInputField->ValueChanged.Subscribe(this, &SearchbarGUI::OnValueChanged);
    _searchbarInputField->Activated.Subscribe(this, &SearchbarGUI::OnSelect);
  }

 private:
  Handle<InputField> _searchbarInputField;
  std::map<std::string, std::vector<T>> _items;
  std::unordered_set<T> _matches;
  std::string _query;
};

// Finds items by name.
class SGuidSearchbarGUI final : public SearchbarGUI<SerializableGuid> {
 public:
  // Under its display name, lower-cased, and under each word of it, so that "energy" finds every energy drink.
  void AddItem(const ItemData& item);
};

}  // namespace hg
