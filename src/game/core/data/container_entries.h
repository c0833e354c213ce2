#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace hg {

// One value of a data container with its key. The containers keep maps, so nothing creates these.
template <class T>
struct GenericContainerData {
  std::string id;
  T data{};
};

using BoolContainerData = GenericContainerData<bool>;
using IntContainerData = GenericContainerData<int>;
using FloatContainerData = GenericContainerData<float>;
using StringContainerData = GenericContainerData<std::string>;
using DateTimeContainerData = GenericContainerData<DateTime>;

}  // namespace hg
