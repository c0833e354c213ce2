#pragma once

#include <memory>
#include <vector>

#include "game/core/services.h"

namespace hg {

// Creates every manager once, in a fixed order, initialises them and starts or loads a career.
class GameManager final : public Object, public IManager {
 public:
  Task<> ApplicationInit();
  Task<> InitializeGameManager();
  void StartGame();
  void Dispose() override;

  // A row of the start-up tables: creates the manager and registers it under the interface.
  template <class Interface, class Manager = Interface>
  void Add() {
    const auto manager = std::make_shared<Manager>();
    ServiceLocator::Instance().RegisterService<Interface>(manager);
    RegisterManager(manager.get());
  }
  // A manager of the game's own that the tables do not name. It is initialised after their walk, which writes a line
  // for each of theirs and none for it, and starts and ends with each career after theirs.
  template <class Interface, class Manager = Interface>
  void AddUntabled() {
    const auto manager = std::make_shared<Manager>();
    ServiceLocator::Instance().RegisterService<Interface>(manager);
    _untabled.emplace_back(manager.get());
  }
  // For a manager that something else has created, registered and keeps. Null is ignored.
  void RegisterManager(IManager* manager);
  void UnregisterManager(IManager* manager);

 private:
  // The tables, in manager_tables.cpp.
  void AddApplicationServices();
  void AddGameManagers();
  void AddUntabledManagers();
  void AddLateServices();

  Task<> ManagerInitializer();

  std::vector<Handle<IManager>> _managers;
  std::vector<Handle<IManager>> _untabled;
};

}  // namespace hg
