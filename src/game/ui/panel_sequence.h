#pragma once

#include <string>

#include "game/core/services.h"
#include "game/ui/ui_element.h"

namespace hg {

struct PanelSequentialViewerKeys {
  // The panels that greet the player when a career is entered.
  static constexpr char kFirstViewer[] = "FirstViewer";
};

// Shows the panels of a named sequence one after another, each when the one before is first closed.
class IPanelSequentialViewer : public IManager {
 public:
  // Starts the sequence at order 0.
  virtual void ActiveSequentialPanel(const std::string& key) = 0;
  virtual void AddElement(const std::string& key, IUIElement& element, int order) = 0;
};

}  // namespace hg
