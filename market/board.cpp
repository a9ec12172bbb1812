// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/numbers.h"

namespace cashvale {
namespace {

// Writes the lines of one column into a buffer on the stack, then into its
// storage, which keeps its capacity from one rebuild to the next.
class columnwriter {
 public:
  explicit columnwriter(std::string& column) : column_(column) { column_.clear(); }
  void line(double value) {
    end_ = writecolumnform(end_, value);
    *end_++ = '\r';  // the line break, CR LF
    *end_++ = '\n';
  }
  void finish() { column_.append(buffer_, end_); }

 private:
  std::string& column_;
  char buffer_[rowcount * (maxcolumnformlength + 2)];
  char* end_ = buffer_;
};

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  columnwriter last(board.lastprice), now(board.newprice), change(board.changeofprice), held(board.numberofshares);
  double value = 0;  // summed row by row in order, as the display would show it
  for (int row = 1; row <= rowcount; ++row) {
    const int i = row - 1;
    last.line(state.lastprices[i]);
    now.line(state.prices[i]);
    change.line(state.change(row));
    held.line(state.shares[i]);
    value += state.shares[i] * state.prices[i];
  }
  if (withvalue) state.stockvalue = value;
  last.finish();
  now.finish();
  change.finish();
  held.finish();
}

void showshares(gamestate& state) {
  columnwriter held(state.board.numberofshares);
  for (double value : state.shares) held.line(value);
  held.finish();
}

void showloadedgame(gamestate& state) {
  state.lastprices = state.prices;
  state.history.start(state.prices);
  showboard(state, true);
}

}  // namespace cashvale
