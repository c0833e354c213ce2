/*
 * Keeps pooled rows for just the indices that the scroll view shows. SetCount empties the rows and
 * sizes the content; each late update then returns rows that left the view to the pool, takes some
 * for indices newly in view, places them and raises RowNeeded.
 */
#include "engine/ui/recycling_list.h"

#include "engine/reflect/type.h"
#include "engine/ui/scroll_view.h"

namespace hg {

void RecyclingList::Describe(Type<RecyclingList>& type) {
  type.Field("rowTemplate", &RecyclingList::_rowTemplate).Field("rowHeight", &RecyclingList::_rowHeight);
  type.Field("spacing", &RecyclingList::_spacing);
}
HG_REGISTER(RecyclingList, Component)

void RecyclingList::SetCount(int count) {
  RectTransform& content = *GetComponent<ScrollView>()->Content();
  if (!_pool) {
    _pool.emplace(_rowTemplate, &content.Owner());
  }
  _pool->ReleaseAll();
  _rows.clear();
  _count = count;
  // Three rows of 72 with spacing 8 need 232, as no gap follows the last; no rows give 0.
  content.SetHeight(std::max(0.0f, static_cast<float>(count) * (_rowHeight + _spacing) - _spacing));
}

void RecyclingList::OnLateUpdate() {
  const Handle<ScrollView> view = GetComponent<ScrollView>();
  const float pitch = _rowHeight + _spacing;
  // With a pitch of 80, offset 100 and a view of 200, rows 1 to 3 are kept.
  const int first = std::max(0, FloorToInt(view->Offset() / pitch));
  const int end = std::min(_count, CeilToInt((view->Offset() + view->GetRect().Height()) / pitch));
  std::erase_if(_rows, [&](const auto& row) {
    const bool isOutOfView = row.first < first || row.first >= end;
    if (isOutOfView) {
      _pool->Release(row.second);
    }
    return isOutOfView;
  });
  for (int index = first; index < end; ++index) {
    if (_rows.contains(index)) {
      continue;
    }
    RectTransform& row = RectOf(*(_rows[index] = _pool->Get()));
    const float top = -static_cast<float>(index) * pitch;
    row.SetAnchors({0, 1}, {1, 1});
    row.SetOffsets({0, top - _rowHeight}, {0, top});
    RowNeeded.Raise(row.Owner(), index);
  }
}

}  // namespace hg
