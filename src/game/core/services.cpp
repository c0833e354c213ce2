/*
 * Keeps the service registry and the career's scope, both reached through Use, and holds the parts
 * of ServiceLocator that need no template.
 */
#include "game/core/services.h"

#include "engine/base/context.h"
#include "engine/reflect/type_info.h"
#include "game/core/helpers/text_format.h"

namespace hg {
namespace {

struct Career {
  Scope scope;
};

}  // namespace

Task<> IInGameManager::InitializeCareer() {
  LogInfo("VJ: Initializing :: {}", TypeNameOf(*this));
  return InitializeOnGameStartAsync();
}

ServiceLocator& ServiceLocator::Instance() {
  return Use<ServiceLocator>();
}

// On an object, typeid gives its runtime class, not IService. On a dereferenced null pointer it
// would throw, hence the check.
void ServiceLocator::UnregisterService(const IService* service) {
  if (service) {
    _services.erase(typeid(*service));
  }
}

// Points to a Handle of the same type as the key, which is what makes the cast in Find valid.
const void* ServiceLocator::FindHandle(const std::type_info& type) const {
  const auto found = _services.find(type);
  return found == _services.end() ? nullptr : found->second.handle.get();
}

void ServiceLocator::LogMissing(const std::type_info& type) {
  LogColored(SimpleName(type) + " not registered.", "red");
}

Scope& CareerScope() {
  return Use<Career>().scope;
}

}  // namespace hg
