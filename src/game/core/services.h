#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/object.h"
#include "engine/base/task.h"

namespace hg {

// Anything the service locator may hold.
class IService {
 public:
  virtual ~IService() = default;
};

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// A service that start-up creates once. Its class derives from Object too.
class IManager : public IInitializable, public virtual IService {
 public:
  // Runs after every manager exists and is registered, so this is the place to fetch others; the constructor is not.
  void Initialize() override {}
  virtual void Dispose() {}
};

// A manager whose state belongs to the loaded career.
class IInGameManager {
 public:
  virtual ~IInGameManager() = default;

  // Runs at each career load, after the general root is in. All managers start together, in the order of the
  // start-up tables, each running up to its first wait.
  virtual Task<> InitializeOnGameStartAsync() { return {}; }
  virtual void DisposeOnGameExit() {}
  // Reads what its start reads whatever the career, while the game rests on the loading screen before one starts.
  virtual void ReadAhead() {}

  // InitializeOnGameStartAsync, announced in the log.
  Task<> InitializeCareer();
};

// The registry of services, keyed by the exact type they were registered under.
class ServiceLocator {
 public:
  static ServiceLocator& Instance();

  // The registry keeps the service alive. An earlier one of that type is replaced.
  template <class T>
  void RegisterService(std::shared_ptr<T> service) {
    RegisterService<T>(service.get());
    _services[typeid(T)].owner = std::move(service);
  }
  // For a scene component: the entry lapses when the component is destroyed.
  template <class T>
  void RegisterService(T* service) {
    _services[typeid(T)] = {std::make_shared<Handle<T>>(service), nullptr};
  }
  // Removes the entry under the service's own class.
  void UnregisterService(const IService* service);

  template <class T>
  Handle<T> Find() const {
    const void* handle = FindHandle(typeid(T));
    return handle ? *static_cast<const Handle<T>*>(handle) : Handle<T>();
  }
  template <class T>
  Handle<T> Get() const {
    Handle<T> service = Find<T>();
    if (!service) {
      LogMissing(typeid(T));
    }
    return service;
  }

 private:
  struct Entry {
    std::shared_ptr<void> handle;
    std::shared_ptr<void> owner;
  };

  const void* FindHandle(const std::type_info& type) const;
  static void LogMissing(const std::type_info& type);

  std::unordered_map<std::type_index, Entry> _services;
};

// The service registered under T. A missing one is logged and gives a null handle.
template <class T>
Handle<T> Service() {
  return ServiceLocator::Instance().Get<T>();
}

// The same without the log line, for callers that can do without it.
template <class T>
Handle<T> FindService() {
  return ServiceLocator::Instance().Find<T>();
}

// Ends when the career is left, and with it whatever was bound to it:
//   Run(CareerScope(), PayRentLater());   Signals().SubscribeTo<Goal>(&CareerScope(), [this] { Cheer(); });
Scope& CareerScope();

}  // namespace hg
