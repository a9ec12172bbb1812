// Taking and repaying the loan.
#include "trading/loans.h"

#include <string>

namespace cashvale {

std::optional<loanterms> loantermsoflevel(int level) {
  switch (level) {
    case 1:
      return loanterms{1000, 1150, "Because of your poor credit you can only be authorised for a $1000 loan.",
                       "After intrest you owe the bank $1150",
                       "You don't have enouph money to pay back you loan with intrest ($1150)."};
    case 2:
      return loanterms{2000, 2300, "The largest loan you qualify for is $2000", "After intrest you owe the bank $2300",
                       "You don't have enouph money to pay back you loan with intrest ($2300)."};
    case 3:
      return loanterms{7500, 8000, "The largest loan you qualify for is $7500", "After intrest you owe the bank $8000",
                       "You don't have enouph money to pay back you loan with intrest ($8000)."};
    default:
      return std::nullopt;
  }
}

void getloan(gamestate& state, notices& out) {
  if (state.hasloan()) {
    out.shownote("You already have a loan. You have to pay back your first loan before you can get another.");
    return;
  }
  const auto terms = loantermsoflevel(state.level1);
  if (!terms) return;
  out.shownote(terms->grantmessage + state.NL + "Remember to pay it back before your days run out.");
  state.mon = state.cash() + terms->amount;
  state.loan = 1;
}

void payloan(gamestate& state, notices& out) {
  if (!state.hasloan()) {
    out.shownote("You dont have a loan to pay back.");
    return;
  }
  const auto terms = loantermsoflevel(state.level1);
  if (!terms) return;
  if (!(state.cash() > terms->repayment)) {
    out.shownote(terms->shortfallmessage);
    return;
  }
  if (!out.askyesno(terms->repaymentquestion + state.NL + "Are you ready to pay back your loan?")) return;
  state.mon = state.cash() - terms->repayment;
  state.loan = 0;
}

}  // namespace cashvale
