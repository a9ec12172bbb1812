// A SoundFont cut down to the tunes: the file seen through the cut, damaged files
// refused, and the tunes rendered through the cut exactly as through the whole font.
#include "sound/trimmedsoundfont.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "sound/presetsplayed.h"
#include "sound/tuneengine.h"
#include "soundfontbytes.h"
#include "soundtesting.h"

namespace cashvale::sound {
namespace {

using namespace testkit::soundfontbytes;
using cashvale::sound::testkit::soundfont;
using cashvale::sound::testkit::tunedir;

bytes filebytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

// Both tunes go into one list of uses, so a single cut serves either of them.
std::vector<presetuse> gametunes() {
  std::vector<midisummary> tunes;
  for (const char* name : {"main.mid", "victory.mid"}) tunes.push_back(*checkmidi(*readtunefile(tunedir / name)));
  return *presetsplayed(tunes);
}

// The single read spans the file's own bytes and the cut presets, so it also exercises the join
// between them.
bytes wholeof(const trimmedsoundfont& font) {
  bytes all(static_cast<std::size_t>(font.size()));
  EXPECT_TRUE(font.read(0, all));
  return all;
}

// Where the "pdta" list starts in a SoundFont's bytes: after the form's header, INFO and sdta.
std::size_t presetlistat(const bytes& file) {
  // The form's header is 12 bytes: "RIFF", the size and the form type.
  std::size_t at = 12;
  // Each step passes a list's 8 bytes of name and length and then its content: a length of 24
  // moves the position from 12 to 44. The top byte is widened before its shift, as an int could
  // not hold 128 or more shifted by 24.
  for (int list = 0; list < 2; ++list)
    at += 8 + (file[at + 4] | file[at + 5] << 8 | file[at + 6] << 16 | std::size_t(file[at + 7]) << 24);
  return at;
}

TEST(TrimmedSoundFont, IsTheFilesOwnBytesThenTheCutPresetsOfTheTunes) {
  const auto font = trimmedsoundfont::open(soundfont, gametunes());
  ASSERT_TRUE(font);
  const bytes original = filebytes(soundfont), seen = wholeof(*font);
  ASSERT_LT(seen.size(), original.size());
  EXPECT_EQ(std::memcmp(seen.data(), "RIFF", 4), 0);
  // The form's size leaves out the 8 bytes of "RIFF" and the size itself. It must describe the cut
  // file, not the original, which is why the comparison with the original's bytes below starts at
  // 8.
  EXPECT_EQ(seen[4] | seen[5] << 8 | seen[6] << 16 | std::size_t(seen[7]) << 24, seen.size() - 8);
  const std::size_t presets = presetlistat(seen);
  // The samples are kept whole, so the preset list starts where it did and the sample offsets in
  // its headers still hold.
  ASSERT_EQ(presets, presetlistat(original));
  EXPECT_TRUE(std::equal(seen.begin() + 8, seen.begin() + static_cast<long>(presets), original.begin() + 8));

  const auto kept = readback(std::span(seen).subspan(presets));
  ASSERT_TRUE(kept);
  // Sets compare the presets whatever their order, and count a preset once however many uses name
  // it.
  std::set<std::pair<int, int>> wanted, found;
  for (const presetuse& use : gametunes()) wanted.emplace(use.bank, use.program);
  for (const auto& preset : kept->presets) found.emplace(preset.bank, preset.program);
  EXPECT_EQ(found, wanted);  // the system font has every General MIDI preset, so no fallback is taken
}

TEST(TrimmedSoundFont, ReadsAcrossItsPartsAndNeverPastItsEnd) {
  const auto font = trimmedsoundfont::open(soundfont, gametunes());
  ASSERT_TRUE(font);
  const bytes all = wholeof(*font);
  const std::size_t presets = presetlistat(all);
  // Five bytes from 6 run from the rewritten size into the file's own bytes; from presets - 3,
  // three come from the file and two from the cut list; from size - 5 they end exactly at the end,
  // which must still succeed.
  for (const std::size_t at : {std::size_t{0}, std::size_t{6}, presets - 3, all.size() - 5}) {
    bytes part(5);
    EXPECT_TRUE(font->read(static_cast<long long>(at), part)) << at;
    EXPECT_TRUE(std::equal(part.begin(), part.end(), all.begin() + static_cast<long>(at))) << at;
  }
  bytes past(6);
  // Six bytes from five before the end ask for one too many, and the whole read is refused rather
  // than cut short.
  EXPECT_FALSE(font->read(font->size() - 5, past));
  EXPECT_FALSE(font->read(-1, past));
}

// A small SoundFont file: a form of the given type holding the given lists.
struct listpart {
  const char* type;
  bytes content;
};

// Wraps each content in a "LIST" chunk that begins with the list's type, and all of them in one
// form. A sizeerror other than 0 makes the form's size wrong without adding or removing a byte.
bytes riff(const char* form, const std::vector<listpart>& lists, long sizeerror = 0) {
  bytes body(form, form + 4);
  for (const auto& [type, content] : lists) {
    bytes list(type, type + 4);
    list.insert(list.end(), content.begin(), content.end());
    putchunk(body, "LIST", list);
  }
  bytes file;
  putchunk(file, "RIFF", body);
  const std::uint32_t size = static_cast<std::uint32_t>(static_cast<long>(body.size()) + sizeerror);
  for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return file;
}

// No zone has a range, so any note on 0:0 reaches the one instrument and sample, and a cut has
// nothing to drop.
font onepreset() {
  font f;
  f.presets = {{"piano", 0, 0, {{{gen(instrumentid, 0)}}}}};
  f.instruments = {{"one", {{{gen(sampleid, 0)}}}}};
  f.samples = {{"s0", 0, 0}};
  return f;
}

// The format version as two little-endian words, major 2 and minor 1.
const bytes info = [] {
  bytes b;
  putchunk(b, "ifil", {2, 0, 1, 0});
  return b;
}();
const bytes samples = [] {
  bytes b;
  putchunk(b, "smpl", bytes(200, 0));
  return b;
}();

struct filecase {
  const char* name;
  bytes file;  // empty: no file at all
  bool opens;
};

void PrintTo(const filecase& c, std::ostream* out) { *out << c.name; }

class SoundFontFile : public testing::TestWithParam<filecase> {};

TEST_P(SoundFontFile, OpensOnlyWhenLaidOutAsFluidSynthReadsIt) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) / ("cashvale-trim-" + std::string(GetParam().name) + ".sf2");
  std::filesystem::remove(path);
  if (!GetParam().file.empty())
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(GetParam().file.data()), static_cast<long>(GetParam().file.size()));
  const auto font = trimmedsoundfont::open(path, std::vector<presetuse>{{0, 0, {{60, 100}}}});
  EXPECT_EQ(font != nullptr, GetParam().opens);
  if (font) {
    EXPECT_EQ(font->size(), static_cast<long long>(GetParam().file.size()));  // everything was kept
  }
  std::filesystem::remove(path);
}

// The file is taken by value, so shortening it leaves the shared constants as they are.
bytes cut(bytes file, std::size_t length) {
  file.resize(length);
  return file;
}

const bytes presetlist = pdtabody(onepreset());
const bytes good = riff("sfbk", {{"INFO", info}, {"sdta", samples}, {"pdta", presetlist}});
const bytes sizeoneshort = riff("sfbk", {{"INFO", info}, {"sdta", samples}, {"pdta", presetlist}}, -1);
const bytes sizeonelong = riff("sfbk", {{"INFO", info}, {"sdta", samples}, {"pdta", presetlist}}, 1);
const bytes notasoundfont = riff("WAVE", {{"INFO", info}, {"sdta", samples}, {"pdta", presetlist}});
const bytes outoforder = riff("sfbk", {{"INFO", info}, {"pdta", presetlist}, {"sdta", samples}});
const bytes nosamples = riff("sfbk", {{"INFO", info}, {"pdta", presetlist}});
// The list's own length is right here and only its content is damaged: the preset headers need 8 +
// 2 * 38 = 84 bytes, and 50 end inside them.
const bytes damagedpresets = riff("sfbk", {{"INFO", info}, {"sdta", samples}, {"pdta", cut(presetlist, 50)}});
const bytes randombytes = [] {
  bytes b(4096);
  std::uint32_t state = 12345;
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  for (auto& byte : b) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
  return b;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundFontFile,
    testing::Values(filecase{"WellFormed", good, true}, filecase{"Missing", {}, false},
                    filecase{"Truncated", cut(good, good.size() - 30), false},
                    filecase{"HeaderOnly", cut(good, 12), false}, filecase{"SizeOneShort", sizeoneshort, false},
                    filecase{"SizeOneLong", sizeonelong, false}, filecase{"NotASoundFont", notasoundfont, false},
                    filecase{"ListsOutOfOrder", outoforder, false}, filecase{"NoSampleList", nosamples, false},
                    filecase{"DamagedPresets", damagedpresets, false}, filecase{"RandomBytes", randombytes, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrimmedSoundFontFile, ADirectoryIsRefused) {
  EXPECT_FALSE(trimmedsoundfont::open(testing::TempDir(), std::vector<presetuse>{{0, 0, {{60, 100}}}}));
}

// Renders a tune from its start through an engine of its own, as the audio driver would.
std::vector<float> rendertune(bool whole, tune which, double seconds, bool& cut) {
  std::atomic<request> wanted{};
  std::atomic<playback> now{};
  tuneengine engine(wanted, now);
  playerconfig config = cashvale::sound::testkit::offlineconfig();
  config.wholesoundfont = whole;
  EXPECT_EQ(engine.load(config), "");
  cut = engine.cut();
  wanted.store(request{which, 1});
  const int block = 512;
  std::vector<float> left(block), right(block), both;
  for (long done = 0; done < static_cast<long>(seconds * cashvale::sound::testkit::samplerate); done += block) {
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    engine.render(block, left.data(), right.data());
    both.insert(both.end(), left.begin(), left.end());
    both.insert(both.end(), right.begin(), right.end());
  }
  return both;
}

class CutSoundFont : public testing::TestWithParam<std::pair<tune, double>> {};

TEST_P(CutSoundFont, PlaysTheTuneSampleForSampleAsTheWholeFont) {
  // Both flags start at the value the test rejects, so one that was never set fails it.
  bool wholecut = true, trimmedcut = false;
  const auto whole = rendertune(true, GetParam().first, GetParam().second, wholecut);
  const auto trimmed = rendertune(false, GetParam().first, GetParam().second, trimmedcut);
  // Had both engines loaded the same kind of font, the samples would match and prove nothing about
  // the cut.
  EXPECT_FALSE(wholecut);
  EXPECT_TRUE(trimmedcut);
  ASSERT_EQ(whole.size(), trimmed.size());
  float largest = 0, peak = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    largest = std::max(largest, std::abs(whole[i] - trimmed[i]));
    peak = std::max(peak, std::abs(whole[i]));
  }
  // Two silent renderings would also be equal, so the tune must be heard.
  EXPECT_GT(peak, 0.1f);
  EXPECT_EQ(largest, 0.0f);  // the same voices from the same samples, in the same order
}

// Each tune through its end and a second of its last notes dying away.
INSTANTIATE_TEST_SUITE_P(Tunes, CutSoundFont,
                         testing::Values(std::pair{tune::main, 72.0}, std::pair{tune::victory, 26.0}),
                         [](const auto& info) { return info.param.first == tune::main ? "Main" : "Victory"; });

}  // namespace
}  // namespace cashvale::sound
