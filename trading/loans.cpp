// Taking and repaying the loan.
#include "trading/loans.h"

#include <string>

namespace cashvale {

void getloan(gamestate& state, messages& out) {
  if (state.hasloan()) {
    out.shownote("You already have a loan. You have to pay back your first loan before you can get another.");
    return;
  }
  const levelinfo* terms = levelof(state.level);
  if (!terms) return;
  out.shownote(terms->loangranted + linebreak + "Remember to pay it back before your days run out.");
  state.cash = state.cashorzero() + terms->loanamount;
  state.loan = 1;
}

void payloan(gamestate& state, messages& out) {
  if (!state.hasloan()) {
    out.shownote("You dont have a loan to pay back.");
    return;
  }
  const levelinfo* terms = levelof(state.level);
  if (!terms) return;
  if (!(state.cashorzero() > terms->repayment)) {
    out.shownote(terms->repaymentshortfall);
    return;
  }
  if (!out.askyesno(terms->repaymentquestion + linebreak + "Are you ready to pay back your loan?")) return;
  state.cash = state.cashorzero() - terms->repayment;
  state.loan = 0;
}

}  // namespace cashvale
