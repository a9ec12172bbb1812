// Taking and repaying the loan.
#include "trading/loans.h"

#include <string>

#include "market/numbers.h"

namespace cashvale {

void getloan(gamestate& state, messages& out) {
  if (state.hasloan()) {
    out.shownote({messageid::loanalready, {}});
    return;
  }
  const levelinfo* terms = levelof(state.level);
  // A level with no terms ends the call silently, granting nothing.
  if (!terms) return;
  out.shownote({terms->loangranted, {plainform(terms->loanamount)}});
  state.cash = state.cashorzero() + terms->loanamount;
  // Marks that a loan is out, not its size; payloan looks the repayment up by level.
  state.loan = 1;
}

void payloan(gamestate& state, messages& out) {
  if (!state.hasloan()) {
    out.shownote({messageid::noloan, {}});
    return;
  }
  const levelinfo* terms = levelof(state.level);
  if (!terms) return;
  // Cash must exceed the repayment: holding exactly that sum is refused too.
  if (!(state.cashorzero() > terms->repayment)) {
    out.shownote({messageid::repaymentshortfall, {plainform(terms->repayment)}});
    return;
  }
  // Cash and loan change only after a yes, so declining leaves both as they were.
  if (!out.askyesno({messageid::repaymentquestion, {plainform(terms->repayment)}})) return;
  state.cash = state.cashorzero() - terms->repayment;
  state.loan = 0;
}

}  // namespace cashvale
