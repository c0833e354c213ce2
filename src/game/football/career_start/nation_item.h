#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "game/football/records/nations.h"

// Widgets for a list of nations. The wizard shows strips of flags instead, so nothing uses these at present.
namespace hg {

class Image;
class Text;

class NationItemGUI final : public Component {
 public:
  struct Factory {
    static Handle<NationItemGUI> Create(hg::CountryCode code, GameObject* parent);
  };

  static void Describe(Type<NationItemGUI>& type);

  hg::CountryCode CountryCode() const { return _countryCode; }
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);

 private:
  Handle<Image> _flagImage;
  Handle<Text> _nameText;
  hg::CountryCode _countryCode = hg::CountryCode::TR;
  bool _isSelected = false;
  Sequence _sequence;
};

class PointerMoveEventTrigger final : public Component, public IHoverHandler {
 public:
  void OnPointerMove(const PointerEventData& event) override { PointerMoved.Raise(event); }

  Event<const PointerEventData&> PointerMoved;
};

}  // namespace hg
