#pragma once

#include "engine/base/context.h"
#include "engine/scene/component.h"

namespace hg {

// A base for a component of which only the first lives; later ones remove themselves. No component needs it yet.
template <class T>
class ComponentSingleton : public Component {
 public:
  // Null while there is none.
  static Handle<T> Instance() { return Use<Slot>().instance; }

 protected:
  void OnCreate() override {
    if (Instance()) {
      Destroy(this);
    } else {
      Use<Slot>().instance = static_cast<T*>(this);
    }
  }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace hg
