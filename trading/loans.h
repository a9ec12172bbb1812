// The bank: one loan at a time, a fixed sum per objective, repaid with interest.
#pragma once

#include <optional>

#include "market/gamestate.h"
#include "market/notices.h"

namespace cashvale {

struct loanterms {
  double amount;
  double repayment;
  const char* grantmessage;
  const char* repaymentquestion;
  const char* shortfallmessage;
};

// The terms for a level 1..3; nothing for any other level.
std::optional<loanterms> loantermsoflevel(int level);

void getloan(gamestate& state, notices& out);
void payloan(gamestate& state, notices& out);

}  // namespace cashvale
