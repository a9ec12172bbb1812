// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/numbers.h"

namespace cashvale {
namespace {

// Writes the thirty lines of one column, each ending in CR LF, into a buffer
// on the stack, then into its storage, which keeps its capacity from one
// rebuild to the next. One column at a time, with the write position in a
// local so that it stays in a register.
template <typename valueofrow>
void buildcolumn(std::string& column, valueofrow value) {
  char buffer[rowcount * (maxcolumnformlength + 2)];
  char* end = buffer;
  for (int row = 1; row <= rowcount; ++row) {
    end = writecolumnform(end, value(row - 1));
    end[0] = '\r';
    end[1] = '\n';
    end += 2;
  }
  column.assign(buffer, end);
}

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  const rowvalues& last = state.lastprices;
  const rowvalues& now = state.prices;
  const rowvalues& held = state.shares;
  buildcolumn(board.lastprice, [&](int i) { return last[i]; });
  buildcolumn(board.newprice, [&](int i) { return now[i]; });
  buildcolumn(board.changeofprice, [&](int i) { return state.change(i + 1); });
  buildcolumn(board.numberofshares, [&](int i) { return held[i]; });
  if (withvalue) {
    double value = 0;  // summed row by row in order, as the display would show it
    for (int i = 0; i < rowcount; ++i) value += held[i] * now[i];
    state.stockvalue = value;
  }
}

void showshares(gamestate& state) {
  const rowvalues& held = state.shares;
  buildcolumn(state.board.numberofshares, [&](int i) { return held[i]; });
}

void restart(gamestate& state) {
  state.lastprices = state.prices;
  state.history.start(state.prices);
  showboard(state, true);
}

}  // namespace cashvale
