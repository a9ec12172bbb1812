// The save window's look and its action, writegame.
#include "ui/files/savewindow.h"

#include "savegame/writegame.h"

namespace cashvale::ui {
namespace {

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
