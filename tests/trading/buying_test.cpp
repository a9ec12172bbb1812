// The buy dialog's texts and the purchase.
#include "trading/buying.h"

#include <gtest/gtest.h>

#include "market/newgame.h"
#include "support/freshgame.h"
#include "support/gamepicture.h"
#include "support/loggingmessagesandtunes.h"
#include "trading/selling.h"

namespace cashvale {
namespace {

using cashvale::testkit::loggingmessagesandtunes;
using cashvale::testkit::setfrompicture;

class Buying : public testing::Test {
 protected:
  Buying() {
    cashvale::testkit::startfreshgame(state, out);
    out.mainplays = 0;
  }
  buyoutcome buy(int row, const std::string& quantity) {
    openbuy(state, row, dialog);
    dialog.quantity = quantity;
    return buyshares(state, dialog, out);
  }

  gamestate state;
  loggingmessagesandtunes out;
  buyoffer dialog;
};

// 1000 / 42 is 23.8, so the maximum is 23. The symbol in row 4 keeps its trailing blank.
TEST_F(Buying, DialogShowsSymbolPriceAndMaximum) {
  state.cash = 1000;
  openbuy(state, 1, dialog);
  EXPECT_EQ(dialog.symbol, "ALD");
  EXPECT_EQ(dialog.price, 42);
  EXPECT_EQ(dialog.maxshares, 23);
  openbuy(state, 4, dialog);
  EXPECT_EQ(dialog.symbol, "T ");
  EXPECT_EQ(dialog.row, 4);
}

// -10 / 42 is about -0.24, which rounds down to -1; cutting off the fraction would give 0.
TEST_F(Buying, MaximumRoundsTowardMinusInfinity) {
  state.cash = -10;
  openbuy(state, 1, dialog);
  EXPECT_EQ(dialog.maxshares, -1);
}

// No purchase closed the dialog in between, so the second opening changes the symbol and leaves
// the typed text.
TEST_F(Buying, ReopeningKeepsTheTypedQuantity) {
  openbuy(state, 1, dialog);
  dialog.quantity = "12";
  openbuy(state, 2, dialog);
  EXPECT_EQ(dialog.quantity, "12");
  EXPECT_EQ(dialog.symbol, "AA");
}

// One purchase in row 1 at 42 a share. No cash means a blank display, and howmanyafter is the
// quantity text once the call returns, which shows any rounding.
struct purchasecase {
  const char* name;
  std::optional<double> cash;
  const char* quantity;
  buyoutcome expected;
  const char* howmanyafter;
  const char* cashafter;
  double sharesafter;
  int notes;
};

class Purchase : public Buying, public testing::WithParamInterface<purchasecase> {};

TEST_P(Purchase, MovesCashIntoSharesOrRefuses) {
  const purchasecase& c = GetParam();
  state.cash = c.cash;
  EXPECT_EQ(buy(1, c.quantity), c.expected);
  EXPECT_EQ(dialog.quantity, c.howmanyafter);
  EXPECT_EQ(cashdisplay(state), c.cashafter);
  EXPECT_EQ(state.shares[0], c.sharesafter);
  EXPECT_EQ(out.notes.size(), static_cast<std::size_t>(c.notes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    testing::Values(purchasecase{"AllTheCashAllows", 1000, "23", buyoutcome::bought, "23", "34", 23, 0},
                    purchasecase{"ExactlyTheCash", 42, "1", buyoutcome::bought, "1", "0", 1, 0},
                    purchasecase{"OneTooMany", 1000, "24", buyoutcome::refused, "24", "1000", 0, 1},
                    purchasecase{"FractionRoundsDown", 1000, "2.7", buyoutcome::bought, "2", "916", 2, 0},
                    purchasecase{"BlankCashRefuses", std::nullopt, "1", buyoutcome::refused, "1", "", 0, 1},
                    purchasecase{"HalfAShare", std::nullopt, "0.5", buyoutcome::bought, "0", "0", 0, 0},
                    purchasecase{"Empty", 1000, "", buyoutcome::ignored, "", "1000", 0, 0},
                    purchasecase{"Letters", 1000, "abc", buyoutcome::ignored, "abc", "1000", 0, 0},
                    purchasecase{"Zero", 1000, "0", buyoutcome::ignored, "0", "1000", 0, 0},
                    purchasecase{"Negative", 1000, "-5", buyoutcome::ignored, "-5", "1000", 0, 0},
                    purchasecase{"HalfANumber", 1000, "5abc", buyoutcome::ignored, "5abc", "1000", 0, 0},
                    purchasecase{"ThousandsSeparator", 100000, "1,000", buyoutcome::ignored, "1,000", "100000", 0, 0},
                    purchasecase{"BlanksAround", 1000, " 3 ", buyoutcome::bought, "3", "874", 3, 0},
                    purchasecase{"Hexadecimal", 10000, "&HA", buyoutcome::bought, "10", "9580", 10, 0},
                    purchasecase{"Exponent", 100000, "1E2", buyoutcome::bought, "100", "95800", 100, 0}),
    [](const testing::TestParamInfo<purchasecase>& info) { return std::string(info.param.name); });

TEST_F(Buying, APurchaseClosesTheDialogSoASecondEnterBuysNothing) {
  state.cash = 1000;
  ASSERT_EQ(buy(1, "2"), buyoutcome::bought);
  EXPECT_TRUE(dialog.closed);
  // Called without openbuy, as a second Enter would be: the closed flag alone stops it, as the
  // cash would still cover two more.
  EXPECT_EQ(buyshares(state, dialog, out), buyoutcome::ignored);
  EXPECT_EQ(cashdisplay(state), "916");
  EXPECT_EQ(state.shares[0], 2);
  EXPECT_EQ(stockvaluedisplay(state), "84");
}

TEST_F(Buying, ARefusalOrAnUnusableQuantityLeavesTheDialogOpenForAnother) {
  state.cash = 1000;
  EXPECT_EQ(buy(1, "24"), buyoutcome::refused);
  EXPECT_EQ(buy(1, "abc"), buyoutcome::ignored);
  EXPECT_FALSE(dialog.closed);
  EXPECT_EQ(buy(1, "23"), buyoutcome::bought);
  EXPECT_EQ(cashdisplay(state), "34");
}

// The purchase closed the dialog, so this opening clears the quantity, unlike reopening one still
// open. Three shares at 79 cost 237, which takes 916 to 679.
TEST_F(Buying, OpeningAfterAPurchaseLoadsTheDialogAfresh) {
  state.cash = 1000;
  ASSERT_EQ(buy(1, "2"), buyoutcome::bought);
  openbuy(state, 2, dialog);
  EXPECT_FALSE(dialog.closed);
  EXPECT_EQ(dialog.quantity, "") << "a dialog loads with an empty quantity";
  EXPECT_EQ(dialog.maxshares, 11);  // 916 / 79
  dialog.quantity = "3";
  EXPECT_EQ(buyshares(state, dialog, out), buyoutcome::bought);
  EXPECT_EQ(cashdisplay(state), "679");
  EXPECT_EQ(state.shares[1], 3);
}

// Adding and subtracting zero still stores a number, so both displays go from blank to 0.
TEST_F(Buying, HalfAShareTurnsBlankDisplaysIntoZero) {
  EXPECT_EQ(buy(1, "0.5"), buyoutcome::bought);
  EXPECT_EQ(cashdisplay(state), "0");
  EXPECT_EQ(stockvaluedisplay(state), "0");
}

TEST_F(Buying, PurchaseRebuildsTheSharesColumnOnly) {
  state.cash = 1000;
  const std::string prices = state.board.newprice;
  buy(2, "3");
  // Each row is a blank, the number and a line end, four characters here, so eight cover the first
  // two rows.
  EXPECT_EQ(state.board.numberofshares.substr(0, 8), " 0\r\n 3\r\n");
  EXPECT_EQ(state.board.newprice, prices);
}

TEST_F(Buying, CostUsesTheCurrentPriceAndTheStockValueThePriceShown) {
  setfrompicture(state, R"(
    cash 1000   stock 210
    ALD  price 42  held 5
  )");
  openbuy(state, 1, dialog);  // shows 42
  state.prices[0] = 50;       // a day passes while the dialog is open
  dialog.quantity = "10";
  EXPECT_EQ(buyshares(state, dialog, out), buyoutcome::bought);
  EXPECT_EQ(cashdisplay(state), "500");
  EXPECT_EQ(stockvaluedisplay(state), "630");  // 210 + 10 x 42
  EXPECT_EQ(state.shares[0], 15);
}

// With no positive price the maximum is 0 instead of a quotient, and the purchase is refused with
// a note, not ignored, although a cost of zero or less would fit the cash.
TEST_F(Buying, PriceOfZeroOrBelowShowsNoMaximumAndCannotBeBought) {
  for (double price : {0.0, -3.0}) {
    out.notes.clear();
    state.cash = 1000;
    state.prices[0] = price;
    openbuy(state, 1, dialog);
    EXPECT_EQ(dialog.maxshares, 0);
    dialog.quantity = "5";
    EXPECT_EQ(buyshares(state, dialog, out), buyoutcome::refused);
    EXPECT_EQ(out.notes.size(), 1u);
    EXPECT_EQ(cashdisplay(state), "1000");
    EXPECT_EQ(state.shares[0], 0);
  }
}

// The price does not change between the two calls, so whatever the purchase took from cash and
// added to the stock value, the sale must undo exactly.
TEST_F(Buying, BuyingThenSellingTheSameDayReturnsToTheStart) {
  state.cash = 1000;
  state.stockvalue = 0;
  buy(3, "7");
  sellall(state, 3, out);
  EXPECT_EQ(cashdisplay(state), "1000");
  EXPECT_EQ(stockvaluedisplay(state), "0");
  EXPECT_EQ(state.shares[2], 0);
}

}  // namespace
}  // namespace cashvale
