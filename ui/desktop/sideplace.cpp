// The side window's place tried right of the board, then below, then left, each kept on screen.
#include "ui/desktop/sideplace.h"

#include <algorithm>

namespace cashvale::ui {
namespace {

// A little teal between the board and the window.
constexpr int gap = 8;

int clampedto(int wanted, int lowest, int highest) { return std::clamp(wanted, lowest, std::max(lowest, highest)); }

}  // namespace

QPoint besideboard(const boardonscreen& board, QSize frame, const QRect& screen) {
  // The highest left and top that keep the whole frame on the screen.
  const int lastleft = screen.right() + 1 - frame.width();
  const int lasttop = screen.bottom() + 1 - frame.height();
  const int top = clampedto(board.layout.top(), screen.top(), lasttop);
  const bool fitsheight = frame.height() <= screen.height();
  const bool fitswidth = frame.width() <= screen.width();

  // Right of the columns, as near to the right of the status panel as the screen allows.
  const int firstright = board.columns.right() + 1 + gap;
  if (fitsheight && fitswidth && firstright <= lastleft)
    return QPoint(std::max(screen.left(), std::min(board.layout.right() + 1 + gap, lastleft)), top);
  const int below = board.columns.bottom() + 1 + gap;
  if (fitswidth && below >= screen.top() && below <= lasttop)
    return QPoint(clampedto(board.layout.left(), screen.left(), lastleft), below);
  const int before = board.columns.left() - gap - frame.width();
  if (fitsheight && before >= screen.left() && before <= lastleft) return QPoint(before, top);
  // No room anywhere: on the screen, whatever it covers.
  return QPoint(clampedto(board.layout.right() + 1 + gap, screen.left(), lastleft), top);
}

}  // namespace cashvale::ui
