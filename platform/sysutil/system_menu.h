// The host's system menu: whether it is open, and the events that tell the
// game when it opens or closes.
#pragma once

namespace sysutil {

class SystemMenu {
 public:
  // The menu key (Escape, the controller's guide button): opens or closes.
  void toggle();
  // Opens it unless it is open already (focus lost, pad 0 disconnected).
  void open();
  bool isOpen() const { return open_; }

 private:
  bool open_ = false;
};

}  // namespace sysutil
