#include "engine/base/object.h"

#include <string_view>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace hg {

Lifeline::~Lifeline() {
  if (_block && --_block->references == 0) {
    delete _block;
  }
}

Object::~Object() {
  if (!_life.IsEmpty()) {
    EndLife();
  }
}

const Lifeline& Object::Life() const {
  // Made on demand, so that the many records nobody watches cost nothing.
  if (_life.IsEmpty()) {
    _life._block = new Lifeline::Block();
  }
  return _life;
}

void Object::EndLife() {
  if (Life().IsAlive()) {
    EventBase::ForgetSubscriptionsOf(_life);
    _life._block->alive = false;
  }
}

void Object::RenewLife() {
  if (!_life.IsEmpty()) {
    EndLife();
    _life = Lifeline();
  }
}

void FailNullHandle(const char* function) {
  // The compiler's name for Handle<T>::operator-> ends in "[T = hg::Door]".
  std::string_view type = function;
  type = type.substr(type.rfind("= ") + 2);
  type.remove_suffix(1);
  Fail("A missing or destroyed {} was used.", type);
}

ScopeExit::~ScopeExit() {
  if (!_owner.HasEnded()) {
    Guarded(_action);
  }
}

}  // namespace hg
