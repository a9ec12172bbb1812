// The presets a set of tunes makes sound, channel by channel.
#include "sound/presetsplayed.h"

#include <gtest/gtest.h>
#include <string>

namespace cashvale::sound {
namespace {

using notes = std::set<std::pair<int, int>>;

// Fills only what presetsplayed is tested on and leaves the rest of the summary at its defaults. A
// channel listed twice in sounding would keep only its last set of notes.
midisummary tune(std::vector<std::pair<int, int>> programs, std::vector<std::pair<int, notes>> sounding,
                 bool choosesbanks = false) {
  midisummary summary;
  summary.programs = std::move(programs);
  for (const auto& [channel, played] : sounding) summary.sounding[static_cast<std::size_t>(channel)] = played;
  summary.choosesbanks = choosesbanks;
  return summary;
}

struct usecase {
  const char* name;
  std::vector<midisummary> tunes;
  std::vector<std::tuple<int, int, notes>> expected;  // bank, program, notes
};

void PrintTo(const usecase& c, std::ostream* out) { *out << c.name; }

class PresetsPlayed : public testing::TestWithParam<usecase> {};

TEST_P(PresetsPlayed, GivesEachSoundingChannelsPresetsWithItsNotes) {
  const auto uses = presetsplayed(GetParam().tunes);
  ASSERT_TRUE(uses);
  std::vector<std::tuple<int, int, notes>> found;
  // Flattened to tuples so that one comparison covers everything. The order counts too, so
  // expected must list the uses in the order they are returned.
  for (const presetuse& use : *uses) found.emplace_back(use.bank, use.program, use.notes);
  EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetsPlayed,
    testing::Values(
        usecase{"ProgramChangeOnAChannel", {tune({{0, 56}}, {{0, {{60, 100}}}})}, {{0, 56, {{60, 100}}}}},
        usecase{"NoProgramChangeMeansThePiano", {tune({}, {{3, {{60, 100}}}})}, {{0, 0, {{60, 100}}}}},
        usecase{"ChannelTenIsTheDrumKit", {tune({}, {{9, {{36, 90}}}})}, {{128, 0, {{36, 90}}}}},
        usecase{"ChannelTenWithAProgramIsThatKit", {tune({{9, 25}}, {{9, {{36, 90}}}})}, {{128, 25, {{36, 90}}}}},
        usecase{
            "AProgramWithoutNotesIsNotKept", {tune({{0, 56}, {1, 73}}, {{0, {{60, 100}}}})}, {{0, 56, {{60, 100}}}}},
        usecase{"TwoTunesOnOneChannelShareTheirNotes",
                {tune({{2, 1}}, {{2, {{50, 80}}}}), tune({{2, 1}}, {{2, {{52, 70}}}})},
                {{0, 1, {{50, 80}, {52, 70}}}}},
        usecase{"TwoProgramsOnOneChannelEachTakeItsNotes",
                {tune({{2, 1}, {2, 4}}, {{2, {{50, 80}}}})},
                {{0, 1, {{50, 80}}}, {0, 4, {{50, 80}}}}},
        usecase{"AProgramInOneTuneCoversTheOtherTunesNotes",
                {tune({{5, 40}}, {}), tune({}, {{5, {{70, 60}}}})},
                {{0, 40, {{70, 60}}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PresetsPlayedBanks, ATuneThatChoosesBanksLeavesTheChoiceToFluidSynth) {
  // The first tune alone would give the piano; one tune that chooses banks must empty the result
  // for the whole set.
  EXPECT_FALSE(presetsplayed(std::vector{tune({}, {{0, {{60, 100}}}}), tune({}, {}, true)}));
}

}  // namespace
}  // namespace cashvale::sound
