// The save window: pick a folder, type or pick a name, and save the game there.
#pragma once

#include "market/gamestate.h"
#include "ui/filewindow.h"

namespace cashvale::ui {

// A tool window of fixed size. "Cancel", a successful save and the close box
// hide it; it keeps its name, folder and pattern for the next time.
class savewindow : public filewindow {
  Q_OBJECT

 public:
  savewindow(const cashvale::gamestate& state, cashvale::messages& out, QWidget* parent = nullptr);

 protected:
  bool act(const std::filesystem::path& name) override;

 private:
  const cashvale::gamestate& state_;
};

}  // namespace cashvale::ui
