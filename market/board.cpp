// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/numbers.h"

namespace cashvale {
namespace {

// Writes the lines of one column straight into its storage, which keeps its
// capacity from one rebuild to the next.
class columnwriter {
 public:
  columnwriter(std::string& column, const std::string& NL) : column_(column), NL_(NL) {
    column_.resize(rowcount * (maxcolumnformlength + NL_.size()));
    end_ = column_.data();
  }
  void line(double value) {
    end_ = writecolumnform(end_, value);
    for (char c : NL_) *end_++ = c;
  }
  void finish() { column_.resize(static_cast<std::size_t>(end_ - column_.data())); }

 private:
  std::string& column_;
  const std::string& NL_;
  char* end_;
};

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  columnwriter last(board.lastprice, state.NL), now(board.newprice, state.NL),
      change(board.changeofprice, state.NL), held(board.numberofshares, state.NL);
  if (withvalue) state.svalue = 0;
  for (int row = 1; row <= rowcount; ++row) {
    const int i = row - 1;
    last.line(state.lstk[i]);
    now.line(state.nstk[i]);
    change.line(state.change(row));
    held.line(state.shares[i]);
    if (withvalue) state.svalue = *state.svalue + state.shares[i] * state.nstk[i];
  }
  last.finish();
  now.finish();
  change.finish();
  held.finish();
}

void showshares(gamestate& state) {
  columnwriter held(state.board.numberofshares, state.NL);
  for (double value : state.shares) held.line(value);
  held.finish();
}
void restart(gamestate& state) {
  state.lstk = state.nstk;
  showboard(state, true);
}

}  // namespace cashvale
