/*
 * Keeps panels by key and order, and when the one on show closes, looks for the next order under
 * the same key. Orders must therefore run from 0 without gaps: with 0, 1 and 3, the sequence ends
 * after 1.
 */
#pragma once

#include <vector>

#include "game/core/time/game_clock.h"
#include "game/ui/panel_sequence.h"

namespace hg {

// Also starts the greeting sequence once the prologue is over and the player is in an ordinary place.
class PanelSequentialViewer final : public Object,
                                    public IPanelSequentialViewer,
                                    public IInGameManager,
                                    public ITimeSubscriber {
 public:
  void ActiveSequentialPanel(const std::string& key) override { ShowNextPanel(key, 0); }
  void AddElement(const std::string& key, IUIElement& element, int order) override;

  Task<> InitializeOnGameStartAsync() override;
  void DisposeOnGameExit() override;
  void UpdateTime(DateTime /*time*/) override { StartGreeting(); }

 private:
  struct SequentialContainer {
    std::string Key;
    Handle<IUIElement> Element;
    int Order = 0;
  };

  void StartGreeting();
  Task<> GreetOnceLoaded();
  void ShowNextPanel(const std::string& key, int order);
  void OnHidden(IUIElement& element);

  std::vector<SequentialContainer> _containers;
  Handle<IUIElement> _showing;
  // Holds the wait for the career to load; it is reset before a new wait starts, so two never run
  // together.
  Scope _waitingForCareer;
};

}  // namespace hg
