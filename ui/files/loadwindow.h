// The load window: pick a folder and a saved game, and load it into the game in progress.
#pragma once

#include "ui/files/filewindow.h"

namespace cashvale::ui {

class gamesession;

// The load window's title, names and places: the one table the window and its tests use.
inline constexpr filewindowlayout loadlayout{
    QT_TRANSLATE_NOOP("cashvale::ui::filewindow", "Load"),
    {2760, 1575, 4665, 4125},
    "loadfile",
    {240, 480, 4095, 375},
    {240, 1080, 1935, 2055},
    {2400, 1080, 1935, 2010},
    QT_TRANSLATE_NOOP("cashvale::ui::filewindow", "Load"),
    {720, 3480, 975, 495},
    {2880, 3480, 975, 495},
};

// An ordinary window that can be resized, minimised and maximised. "Cancel",
// a successful load and the close box hide it; it keeps its name, folder and
// pattern for the next time.
class loadwindow : public filewindow {
  Q_OBJECT

 public:
  explicit loadwindow(gamesession& game, QWidget* parent = nullptr);

 signals:
  // The game holds the loaded one, and the session has told the change.
  void gameloaded();

 protected:
  bool act(const std::filesystem::path& name) override;

 private:
  gamesession& game_;
};

}  // namespace cashvale::ui
