// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/levels.h"
#include "market/numbers.h"

namespace cashvale {
namespace {

// Writes the lines of one column into a buffer on the stack, then into its
// storage, which keeps its capacity from one rebuild to the next. NL is two
// characters in play; any other line break takes a slower path. One column at
// a time, with the write position in a local, so that it stays in a register:
// the character writes could otherwise alias it.
template <typename valueofrow>
void buildcolumn(std::string& column, const std::string& NL, valueofrow value) {
  column.clear();
  if (NL.size() != 2) {
    for (int row = 1; row <= rowcount; ++row) {
      char text[maxcolumnformlength];
      column.append(text, writecolumnform(text, value(row - 1)));
      column.append(NL);
    }
    return;
  }
  const char first = NL[0], second = NL[1];  // copies, as the writes could otherwise alias NL itself
  char buffer[rowcount * (maxcolumnformlength + 2)];
  char* end = buffer;
  for (int row = 1; row <= rowcount; ++row) {
    end = writecolumnform(end, value(row - 1));
    end[0] = first;
    end[1] = second;
    end += 2;
  }
  column.append(buffer, end);
}

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  const rowvalues& last = state.lastprices;
  const rowvalues& now = state.prices;
  const rowvalues& held = state.shares;
  buildcolumn(board.lastprice, linebreak, [&](int i) { return last[i]; });
  buildcolumn(board.newprice, linebreak, [&](int i) { return now[i]; });
  buildcolumn(board.changeofprice, linebreak, [&](int i) { return state.change(i + 1); });
  buildcolumn(board.numberofshares, linebreak, [&](int i) { return held[i]; });
  if (withvalue) {
    double value = 0;  // summed row by row in order, as the display would show it
    for (int i = 0; i < rowcount; ++i) value += held[i] * now[i];
    state.stockvalue = value;
  }
}

void showshares(gamestate& state) {
  const rowvalues& held = state.shares;
  buildcolumn(state.board.numberofshares, linebreak, [&](int i) { return held[i]; });
}
void showloadedgame(gamestate& state) {
  state.lastprices = state.prices;
  state.history.start(state.prices);
  showboard(state, true);
}

}  // namespace cashvale
