#pragma once

#include <string>

#include "engine/reflect/value.h"

namespace hg {

// Writes out an object's nested templates, overrides and repeats. The result has only the object's own keys, one key
// for each component, `components` and `children`, and every value still knows the line it came from.
Value ExpandObject(const Value& written);

// The same for a list of objects, which repeats may lengthen.
Value::List ExpandObjects(const Value& written);

// The expanded object of a file below content/templates. `user` is blamed when there is none.
const Value& ExpandedTemplate(const std::string& path, ValueRef user);

}  // namespace hg
