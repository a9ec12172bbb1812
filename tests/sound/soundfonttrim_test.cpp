// Cutting a SoundFont's presets: what is kept and renumbered, FluidSynth's fallbacks,
// zone ranges read as FluidSynth reads them, and damaged preset data refused.
#include "sound/soundfonttrim.h"

#include <gtest/gtest.h>
#include <string>

#include "soundfontbytes.h"

namespace cashvale::sound {
namespace {

using namespace testkit::soundfontbytes;

// Three presets over three instruments over four samples:
//   0:0 piano:   a global zone, then instrument 0 for keys 0-59 and instrument 1 for 60-127
//   0:5 strings: instrument 1 for velocities 0-63 only
//   128:0 drums: instrument 2
// instrument 0: sample 0; instrument 1: a global zone, sample 1 for keys 0-63, sample 2 above;
// instrument 2: sample 3 (linked to sample 1).
font smallfont() {
  font f;
  // A preset here gives its program before its bank, while a presetuse gives the bank first:
  // {"strings", 5, 0} is what {0, 5, ...} asks for. The order of generators in a zone matters too,
  // since a range counts only ahead of the others.
  f.presets = {{"piano",
                0,
                0,
                {{{gen(pan, 10)}},
                 {{range(keyrange, 0, 59), gen(instrumentid, 0)}},
                 {{range(keyrange, 60, 127), gen(instrumentid, 1)}}}},
               {"strings", 5, 0, {{{range(velocityrange, 0, 63), gen(instrumentid, 1)}}}},
               {"drums", 0, 128, {{{gen(instrumentid, 2)}, {modulator(7)}}}}};
  // Piano and strings share instrument "two", and its split at key 64 lets a note's key decide
  // which of its samples a cut keeps.
  f.instruments = {{"one", {{{range(keyrange, 0, 127), gen(sampleid, 0)}}}},
                   {"two",
                    {{{gen(pan, 20)}},
                     {{range(keyrange, 0, 63), gen(sampleid, 1)}},
                     {{range(keyrange, 64, 127), gen(sampleid, 2)}}}},
                   {"three", {{{gen(sampleid, 3)}, {modulator(3)}}}}};
  // Each sample has its own start, so a header can still be recognised after renumbering. The last
  // number is the linked sample's index; only s3 links to something other than sample 0, which
  // shows whether links are renumbered.
  f.samples = {{"s0", 0, 0}, {"s1", 100, 0}, {"s2", 200, 0}, {"s3", 300, 1}};
  return f;
}

// The expected results are names in the font's order, because the indices change with the cut.
struct keptcase {
  const char* name;
  std::vector<presetuse> uses;
  std::vector<std::string> presets, instruments, samples;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const keptcase& c, std::ostream* out) { *out << c.name; }

class TrimmedPresets : public testing::TestWithParam<keptcase> {};

TEST_P(TrimmedPresets, KeepWhatTheNotesReachRenumbered) {
  // trimpresets takes the list's content alone but returns it with its 12-byte header ("LIST",
  // length, "pdta"). That is why the cut goes to readback as it is, but loses 12 bytes before
  // being cut again.
  const auto cut = trimpresets(pdtabody(smallfont()), GetParam().uses);
  ASSERT_TRUE(cut);
  const auto read = readback(*cut);
  ASSERT_TRUE(read) << "the cut must itself read as a SoundFont's presets";
  EXPECT_EQ(read->presetnames(), GetParam().presets);
  EXPECT_EQ(read->instrumentnames(), GetParam().instruments);
  EXPECT_EQ(read->samplenames(), GetParam().samples);
  // The names could all match while a zone still held an index from the larger font, so the
  // indices are checked separately.
  EXPECT_TRUE(read->indiceswithinrange());
  // Cutting again with the same uses keeps everything.
  EXPECT_EQ(trimpresets(std::span(*cut).subspan(12), GetParam().uses), cut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimmedPresets,
    testing::Values(
        keptcase{"LowNoteTakesOneZone", {{0, 0, {{40, 100}}}}, {"piano"}, {"one"}, {"s0"}},
        keptcase{"HighNoteTakesTheOtherZoneAndItsLowerSample", {{0, 0, {{61, 100}}}}, {"piano"}, {"two"}, {"s1"}},
        keptcase{"NotesAcrossEveryZone",
                 {{0, 0, {{40, 100}, {61, 100}, {70, 100}}}},
                 {"piano"},
                 {"one", "two"},
                 {"s0", "s1", "s2"}},
        keptcase{"LoudNoteOutsideTheVelocityRange", {{0, 5, {{61, 100}}}}, {"strings"}, {}, {}},
        keptcase{"SoftNoteInsideTheVelocityRange", {{0, 5, {{61, 10}}}}, {"strings"}, {"two"}, {"s1"}},
        keptcase{"MissingProgramFallsBackToPiano", {{0, 9, {{40, 100}}}}, {"piano"}, {"one"}, {"s0"}},
        keptcase{"MissingBankFallsBackToBankZero", {{3, 5, {{61, 10}}}}, {"strings"}, {"two"}, {"s1"}},
        keptcase{"MissingDrumKitFallsBackToKitZero", {{128, 25, {{36, 100}}}}, {"drums"}, {"three"}, {"s3"}},
        keptcase{"PresetsKeepTheirOrder",
                 {{128, 0, {{36, 100}}}, {0, 0, {{40, 100}}}},
                 {"piano", "drums"},
                 {"one", "three"},
                 {"s0", "s3"}},
        keptcase{"NoUsesKeepNothing", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrimmedPresetsFields, CopyGeneratorsModulatorsAndSampleOffsetsAndRelinkSamples) {
  // The drums are asked for first but come second, as in the font. The cut therefore holds piano
  // and drums, instruments two and three, and samples s1 and s3, which fixes the indices used
  // below.
  const auto cut = trimpresets(pdtabody(smallfont()), std::vector<presetuse>{{128, 0, {{36, 100}}}, {0, 0, {{61, 1}}}});
  ASSERT_TRUE(cut);
  const auto read = readback(*cut);
  ASSERT_TRUE(read);
  // The piano keeps its global zone's pan; instrument two its global zone.
  ASSERT_EQ(read->presets[0].zones.size(), 2u);
  EXPECT_EQ(read->presets[0].zones[0].gens, (std::vector<generator>{gen(pan, 10)}));
  // Key 61 drops the zone for keys 0-59. Instrument two moves from index 1 to 0 because instrument
  // one is gone, while the range is copied unchanged.
  EXPECT_EQ(read->presets[0].zones[1].gens, (std::vector<generator>{range(keyrange, 60, 127), gen(instrumentid, 0)}));
  EXPECT_EQ(read->presets[1].zones[0].mods, (std::vector<std::uint16_t>{7}));
  EXPECT_EQ(read->instruments[0].zones[0].gens, (std::vector<generator>{gen(pan, 20)}));
  EXPECT_EQ(read->instruments[1].zones[0].mods, (std::vector<std::uint16_t>{3}));
  // Samples s1 and s3 become 0 and 1: s3's link to s1 follows, and the offsets stay.
  ASSERT_EQ(read->samples.size(), 2u);
  EXPECT_EQ(read->samples[0].start, 100u);
  EXPECT_EQ(read->samples[1].start, 300u);
  EXPECT_EQ(read->samples[1].link, 0u);
}

TEST(TrimmedPresetsRanges, ARangeAfterAnotherGeneratorIsIgnoredAsFluidSynthIgnoresIt) {
  font f = smallfont();
  // With its range first, as in smallfont, this zone misses velocity 100 and no instrument is
  // kept. Behind pan the range has no effect, so the note sounds and instrument two must stay.
  f.presets[1].zones[0].gens = {gen(pan, 1), range(velocityrange, 0, 63), gen(instrumentid, 1)};
  const auto cut = trimpresets(pdtabody(f), std::vector<presetuse>{{0, 5, {{61, 100}}}});
  ASSERT_TRUE(cut);
  EXPECT_EQ(readback(*cut)->instrumentnames(), (std::vector<std::string>{"two"}));
}

struct damagecase {
  const char* name;
  bytes pdta;
};

void PrintTo(const damagecase& c, std::ostream* out) { *out << c.name; }

class DamagedPresets : public testing::TestWithParam<damagecase> {};

TEST_P(DamagedPresets, AreRefused) {
  // These notes reach both piano zones and the drums, so the bad instrument and sample numbers lie
  // on a path the cut has to follow.
  EXPECT_FALSE(
      trimpresets(GetParam().pdta, std::vector<presetuse>{{0, 0, {{40, 100}, {70, 100}}}, {128, 0, {{36, 100}}}}));
}

// The small font with one record of a chunk changed.
bytes withfield(const char* chunk, std::size_t offset, std::uint16_t value) {
  bytes body = pdtabody(smallfont());
  const std::size_t at = chunkat(body, chunk);
  // Fields are stored low byte first: 500 is 0x01F4, written as F4 01.
  body[at + offset] = static_cast<std::uint8_t>(value);
  body[at + offset + 1] = static_cast<std::uint8_t>(value >> 8);
  return body;
}

bytes withoutchunk(const char* chunk) {
  bytes body = pdtabody(smallfont());
  // chunkat gives the start of the content, which follows four bytes of name and four of length.
  // Only the name's first letter changes, so the length still leads to the next chunk.
  body[chunkat(body, chunk) - 8] = 'x';  // a chunk of another name, which is skipped
  return body;
}

bytes withlength(const char* chunk, std::uint32_t length) {
  bytes body = pdtabody(smallfont());
  // Only the declared length changes; the bytes that follow stay as they were.
  const std::size_t at = chunkat(body, chunk) - 4;
  for (int i = 0; i < 4; ++i) body[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
  return body;
}

bytes truncated(std::size_t length) {
  bytes body = pdtabody(smallfont());
  body.resize(length);
  return body;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPresets,
    testing::Values(damagecase{"Empty", {}}, damagecase{"MissingSampleHeaders", withoutchunk("shdr")},
                    damagecase{"ChunkRunsPastTheEnd", withlength("shdr", 1u << 30)},
                    damagecase{"ChunkNotWholeRecords", withlength("pbag", 6)},
                    damagecase{"LastBagBeyondTheBags", withfield("phdr", 3 * 38 + 24, 60)},
                    damagecase{"BagsGoingBackwards", withfield("phdr", 24, 4) /* the piano starts after it ends */},
                    damagecase{"GeneratorBeyondTheGenerators", withfield("pbag", 4, 500)},
                    damagecase{"ModulatorBeyondTheModulators", withfield("ibag", 4 + 2, 500)},
                    damagecase{"InstrumentBeyondTheInstruments", withfield("pgen", 4 * 2 + 2, 3)},
                    damagecase{"SampleBeyondTheSamples", withfield("igen", 4 + 2, 4)},
                    damagecase{"Truncated", truncated(200)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cashvale::sound
