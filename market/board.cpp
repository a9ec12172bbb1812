// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/numbers.h"

namespace cashvale {
namespace {

void appendline(std::string& column, double value, const std::string& NL) {
  column += columnform(value);
  column += NL;
}

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  board = {};
  if (withvalue) state.svalue = 0;
  for (int row = 1; row <= rowcount; ++row) {
    const int i = row - 1;
    appendline(board.lastprice, state.lstk[i], state.NL);
    appendline(board.newprice, state.nstk[i], state.NL);
    appendline(board.changeofprice, state.change(row), state.NL);
    appendline(board.numberofshares, state.shares[i], state.NL);
    if (withvalue) state.svalue = *state.svalue + state.shares[i] * state.nstk[i];
  }
}

void showshares(gamestate& state) {
  std::string& column = state.board.numberofshares;
  column.clear();
  for (double held : state.shares) appendline(column, held, state.NL);
}

void restart(gamestate& state) {
  state.lstk = state.nstk;
  showboard(state, true);
}

}  // namespace cashvale
