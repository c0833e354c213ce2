#pragma once

#include <map>
#include <optional>

#include "engine/scene/pool.h"

namespace hg {

// Fills the vertical scroll view on its object with rows of one height, of which only those in view exist, as the
// phone's chats do.
class RecyclingList final : public Component {
 public:
  static void Describe(Type<RecyclingList>& type);

  // Also has every row in view filled anew.
  void SetCount(int count);

  // A row has come into view and must be made to show the item of that index.
  Event<GameObject&, int> RowNeeded;

 private:
  void OnLateUpdate() override;

  Handle<GameObject> _rowTemplate;
  float _rowHeight = 72;
  float _spacing = 0;
  int _count = 0;
  std::optional<Pool<GameObject>> _pool;
  std::map<int, Handle<GameObject>> _rows;
};

}  // namespace hg
