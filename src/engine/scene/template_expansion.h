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

// Expanded templates are kept while one of these lives, so that the objects of one build share them. When the outermost
// ends they are let go: the objects built from them hold all they need, and a later build reads the files again.
class KeptExpansions {
 public:
  KeptExpansions();
  ~KeptExpansions();
  KeptExpansions(const KeptExpansions&) = delete;
  KeptExpansions& operator=(const KeptExpansions&) = delete;
};

}  // namespace hg
