// The load window: pick a folder and a saved game, and load it into the game in progress.
#pragma once

#include "market/gamestate.h"
#include "ui/filewindow.h"

namespace cashvale::ui {

// An ordinary window that can be resized, minimised and maximised. "Cancel",
// a successful load and the close box hide it; it keeps its name, folder and
// pattern for the next time.
class loadwindow : public filewindow {
  Q_OBJECT

 public:
  loadwindow(cashvale::gamestate& state, cashvale::messages& out, QWidget* parent = nullptr);

 signals:
  // The state holds the loaded game and its board is rebuilt; time to show it.
  void gameloaded();

 protected:
  bool act(const std::filesystem::path& name) override;

 private:
  cashvale::gamestate& state_;
};

}  // namespace cashvale::ui
