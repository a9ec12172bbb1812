// The save window: pick a folder, type or pick a name, and save the game there.
#pragma once

#include "market/gamestate.h"
#include "ui/files/filewindow.h"

namespace cashvale::ui {

// The save window's title, names and places: the one table the window and its tests use.
inline constexpr filewindowlayout savelayout{
    QT_TRANSLATE_NOOP("cashvale::ui::filewindow", "Save"),
    {1440, 750, 4620, 4050},
    "savefile",
    {240, 360, 4095, 375},
    {240, 1080, 1935, 1830},
    {2400, 1080, 1935, 1815},
    QT_TRANSLATE_NOOP("cashvale::ui::filewindow", "Save"),
    {600, 3240, 1215, 495},
    {2760, 3240, 1215, 495},
};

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
