// The bank: one loan at a time, a fixed sum per objective, repaid with interest.
#pragma once

#include "market/gamestate.h"
#include "market/levels.h"
#include "market/messages.h"

namespace cashvale {

void getloan(gamestate& state, messages& out);
void payloan(gamestate& state, messages& out);

}  // namespace cashvale
