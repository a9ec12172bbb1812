// The board's four value columns: one line per row, column form and CR LF.
#include "market/board.h"

#include "market/levels.h"
#include "market/numbers.h"

namespace cashvale {
namespace {

// Writes the lines of one column into a buffer on the stack, then into its
// storage, which keeps its capacity from one rebuild to the next. NL is two
// characters in play; any other line break takes a slower path.
class columnwriter {
 public:
  columnwriter(std::string& column, const std::string& NL)
      : column_(column), NL_(NL), twocharacters_(NL.size() == 2), first_(twocharacters_ ? NL[0] : 0), second_(twocharacters_ ? NL[1] : 0) {
    column_.clear();
  }
  void line(double value) {
    if (!twocharacters_) return slowline(value);
    end_ = writecolumnform(end_, value);
    end_[0] = first_;  // copies, as the writes could otherwise alias NL itself
    end_[1] = second_;
    end_ += 2;
  }
  void finish() { column_.append(buffer_, end_); }

 private:
  void slowline(double value) {
    char text[maxcolumnformlength];
    column_.append(text, writecolumnform(text, value));
    column_.append(NL_);
  }
  std::string& column_;
  const std::string& NL_;
  const bool twocharacters_;
  const char first_, second_;
  char buffer_[rowcount * (maxcolumnformlength + 2)];
  char* end_ = buffer_;
};

}  // namespace

void showboard(gamestate& state, bool withvalue) {
  boardtexts& board = state.board;
  columnwriter last(board.lastprice, linebreak), now(board.newprice, linebreak),
      change(board.changeofprice, linebreak), held(board.numberofshares, linebreak);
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
