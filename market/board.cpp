// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/levels.h"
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
  columnwriter last(board.lastprice, linebreak), now(board.newprice, linebreak),
      change(board.changeofprice, linebreak), held(board.numberofshares, linebreak);
  if (withvalue) state.stockvalue = 0;
  for (int row = 1; row <= rowcount; ++row) {
    const int i = row - 1;
    last.line(state.lastprices[i]);
    now.line(state.prices[i]);
    change.line(state.change(row));
    held.line(state.shares[i]);
    if (withvalue) state.stockvalue = *state.stockvalue + state.shares[i] * state.prices[i];
  }
  last.finish();
  now.finish();
  change.finish();
  held.finish();
}

void showshares(gamestate& state) {
  columnwriter held(state.board.numberofshares, linebreak);
  for (double value : state.shares) held.line(value);
  held.finish();
}
void showloadedgame(gamestate& state) {
  state.lastprices = state.prices;
  state.history.start(state.prices);
  showboard(state, true);
}

}  // namespace cashvale
