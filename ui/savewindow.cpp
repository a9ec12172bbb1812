// The save window's look and its action, writegame.
#include "ui/savewindow.h"

#include "savegame/writegame.h"

namespace cashvale::ui {
namespace {

const filewindowlayout savelayout{
    "Save",
    QRect(1440, 750, 4620, 4050),
    "savefile",
    QRect(240, 360, 4095, 375),
    QRect(240, 1080, 1935, 1830),
    QRect(2400, 1080, 1935, 1815),
    "Save",
    QRect(600, 3240, 1215, 495),
    QRect(2760, 3240, 1215, 495),
};

// A tool window with a title and a close box only; its size is fixed below.
constexpr Qt::WindowFlags toolwindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

savewindow::savewindow(const cashvale::gamestate& state, cashvale::messages& out, QWidget* parent)
    : filewindow(savelayout, out, toolwindow, parent), state_(state) {
  setFixedSize(size());
}

bool savewindow::act(const std::filesystem::path& name) { return cashvale::writegame(state_, name, out_); }

}  // namespace cashvale::ui
