// Walks a SoundFont's presets, zones and instruments the way FluidSynth reads them,
// copying only what the notes wanted can reach.
#include "sound/soundfonttrim.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "sound/littleendian.h"

namespace cashvale::sound {
namespace {

using bytes = std::vector<std::uint8_t>;
using note = std::pair<int, int>;
using notes = std::set<note>;

constexpr std::uint16_t instrumentgen = 41, keyrangegen = 43, velocityrangegen = 44, sampleidgen = 53;

// Overwrites the two bytes of a 16-bit field in a record being written.
void write16(std::uint8_t* at, std::size_t value) { writelittle({at, 2}, value); }

// One chunk of fixed-size records, the last of which only closes the list.
struct table {
  std::span<const std::uint8_t> data;
  std::size_t size = 1;
  std::size_t count() const { return data.size() / size; }
  std::span<const std::uint8_t> record(std::size_t i) const { return data.subspan(i * size, size); }
};

// The nine chunks, in the order a SoundFont keeps them, with their record sizes.
constexpr std::array<std::pair<std::string_view, std::size_t>, 9> layout{{{"phdr", 38},
                                                                          {"pbag", 4},
                                                                          {"pmod", 10},
                                                                          {"pgen", 4},
                                                                          {"inst", 22},
                                                                          {"ibag", 4},
                                                                          {"imod", 10},
                                                                          {"igen", 4},
                                                                          {"shdr", 46}}};
enum part { phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr };

std::optional<std::array<table, 9>> splitchunks(std::span<const std::uint8_t> body) {
  std::array<table, 9> tables{};
  std::array<bool, 9> found{};
  std::size_t at = 0;
  while (body.size() - at >= 8) {
    const std::string_view id(reinterpret_cast<const char*>(body.data() + at), 4);
    const std::uint32_t length = readlittle32(body.subspan(at + 4));
    if (length > body.size() - at - 8) return std::nullopt;
    const auto kind = std::find_if(layout.begin(), layout.end(), [&](const auto& entry) { return entry.first == id; });
    if (kind != layout.end()) {
      const auto index = static_cast<std::size_t>(kind - layout.begin());
      if (found[index] || length % kind->second != 0 || length == 0) return std::nullopt;
      found[index] = true;
      tables[index] = {body.subspan(at + 8, length), kind->second};
    }
    at += 8 + length;
    if (length % 2 != 0 && at < body.size()) ++at;  // the pad byte after an odd chunk
  }
  if (!std::all_of(found.begin(), found.end(), [](bool seen) { return seen; })) return std::nullopt;
  return tables;
}

// The key and velocity ranges a zone answers to: FluidSynth takes a key range only as
// a zone's first generator and a velocity range only before any other.
struct range {
  int keylow = 0, keyhigh = 127, velocitylow = 0, velocityhigh = 127;
  bool holds(const note& n) const {
    return keylow <= n.first && n.first <= keyhigh && velocitylow <= n.second && n.second <= velocityhigh;
  }
};

// A zone's generators and modulators, as index ranges into their tables.
struct zone {
  std::size_t firstgen = 0, endgen = 0, firstmod = 0, endmod = 0;
};

// The zones a preset or an instrument holds, checked against the tables they index.
std::optional<std::vector<zone>> zonesof(std::size_t owner, const table& owners, std::size_t bagat, const table& bags,
                                         const table& gens, const table& mods) {
  if (owner + 1 >= owners.count()) return std::nullopt;
  const std::size_t first = readlittle16(owners.record(owner).subspan(bagat));
  const std::size_t end = readlittle16(owners.record(owner + 1).subspan(bagat));
  if (first > end || end >= bags.count()) return std::nullopt;
  std::vector<zone> zones;
  for (std::size_t bag = first; bag < end; ++bag) {
    const zone z{readlittle16(bags.record(bag)), readlittle16(bags.record(bag + 1)),
                 readlittle16(bags.record(bag).subspan(2)), readlittle16(bags.record(bag + 1).subspan(2))};
    if (z.firstgen > z.endgen || z.endgen >= gens.count() || z.firstmod > z.endmod || z.endmod >= mods.count())
      return std::nullopt;
    zones.push_back(z);
  }
  return zones;
}

struct zonefacts {
  range answers;
  std::optional<std::size_t> terminal;  // the generator naming the zone's instrument or sample
};

zonefacts readzone(const zone& z, const table& gens, std::uint16_t terminalgen) {
  zonefacts facts;
  int level = 0;
  for (std::size_t g = z.firstgen; g < z.endgen; ++g) {
    const std::uint16_t oper = readlittle16(gens.record(g));
    const auto amount = gens.record(g).subspan(2);
    if (oper == terminalgen) {
      facts.terminal = g;
      break;
    }
    if (oper == keyrangegen && level == 0) {
      facts.answers.keylow = amount[0];
      facts.answers.keyhigh = amount[1];
      level = 1;
    } else if (oper == velocityrangegen && level <= 1) {
      facts.answers.velocitylow = amount[0];
      facts.answers.velocityhigh = amount[1];
      level = 2;
    } else if (oper != keyrangegen && oper != velocityrangegen) {
      level = 2;
    }
  }
  // A range that holds no key at all is read as the whole range: keeping a zone
  // that never sounds costs little, dropping one that does would lose notes.
  if (facts.answers.keylow > facts.answers.keyhigh) facts.answers.keylow = 0, facts.answers.keyhigh = 127;
  if (facts.answers.velocitylow > facts.answers.velocityhigh)
    facts.answers.velocitylow = 0, facts.answers.velocityhigh = 127;
  return facts;
}

// Which of the owner's zones to keep and, for each kept zone with a terminal
// generator, the item it names and the notes that reach it.
struct keptzone {
  zone z;
  std::optional<std::size_t> terminal;
  std::size_t item = 0;
};

std::optional<std::vector<keptzone>> keepzones(const std::vector<zone>& zones, const table& gens,
                                               std::uint16_t terminalgen, std::size_t items, const notes& wanted,
                                               std::map<std::size_t, notes>& reached) {
  std::vector<keptzone> kept;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const zonefacts facts = readzone(zones[i], gens, terminalgen);
    if (!facts.terminal) {
      if (i == 0) kept.push_back({zones[i], std::nullopt, 0});  // the global zone; any later one FluidSynth drops
      continue;
    }
    const std::size_t item = readlittle16(gens.record(*facts.terminal).subspan(2));
    if (item + 1 >= items) return std::nullopt;
    notes inrange;
    for (const note& n : wanted)
      if (facts.answers.holds(n)) inrange.insert(n);
    if (inrange.empty()) continue;
    reached[item].insert(inrange.begin(), inrange.end());
    kept.push_back({zones[i], facts.terminal, item});
  }
  return kept;
}

// The presets the uses select, FluidSynth's fallbacks applied, with the notes each plays.
std::map<std::size_t, notes> selectpresets(const table& presets, std::span<const presetuse> uses) {
  const auto find = [&](int bank, int program) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i + 1 < presets.count(); ++i)
      if (readlittle16(presets.record(i).subspan(20)) == program && readlittle16(presets.record(i).subspan(22)) == bank)
        found.push_back(i);
    return found;
  };
  std::map<std::size_t, notes> selected;
  for (const presetuse& use : uses) {
    auto found = find(use.bank, use.program);
    if (found.empty() && use.bank == drumbank) found = find(drumbank, 0);
    if (found.empty() && use.bank != drumbank) found = find(0, use.program);
    if (found.empty() && use.bank != drumbank) found = find(0, 0);
    for (const std::size_t preset : found) selected[preset].insert(use.notes.begin(), use.notes.end());
  }
  return selected;
}

// Writes owners (presets or instruments) with their kept zones, generators and
// modulators, renumbering each zone's terminal generator through the map given.
struct written {
  bytes owners, bags, mods, gens;
};

written writeowners(const table& owners, std::size_t bagat, const table& gens, const table& mods,
                    const std::vector<std::pair<std::size_t, std::vector<keptzone>>>& kept,
                    const std::map<std::size_t, std::size_t>& renumber) {
  written out;
  const auto add = [](bytes& to, std::span<const std::uint8_t> record) {
    to.insert(to.end(), record.begin(), record.end());
  };
  const auto addbag = [&] {
    bytes bag(4);
    write16(bag.data(), out.gens.size() / 4);
    write16(bag.data() + 2, out.mods.size() / 10);
    add(out.bags, bag);
  };
  const auto addowner = [&](std::span<const std::uint8_t> record) {
    bytes copy(record.begin(), record.end());
    write16(copy.data() + bagat, out.bags.size() / 4);
    add(out.owners, copy);
  };
  for (const auto& [owner, zones] : kept) {
    addowner(owners.record(owner));
    for (const keptzone& z : zones) {
      addbag();
      const std::size_t endgen = z.terminal ? *z.terminal + 1 : z.z.endgen;  // FluidSynth reads no further
      for (std::size_t g = z.z.firstgen; g < endgen; ++g) {
        bytes gen(gens.record(g).begin(), gens.record(g).end());
        if (z.terminal && g == *z.terminal) write16(gen.data() + 2, renumber.at(z.item));
        add(out.gens, gen);
      }
      for (std::size_t m = z.z.firstmod; m < z.z.endmod; ++m) add(out.mods, mods.record(m));
    }
  }
  addowner(owners.record(owners.count() - 1));
  addbag();
  add(out.gens, gens.record(gens.count() - 1));
  add(out.mods, mods.record(mods.count() - 1));
  return out;
}

void appendchunk(bytes& out, std::string_view id, const bytes& body) {
  out.insert(out.end(), id.begin(), id.end());
  out.resize(out.size() + 4);
  writelittle(std::span(out).last(4), body.size());
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

std::optional<bytes> trimpresets(std::span<const std::uint8_t> pdta, std::span<const presetuse> uses) {
  const auto tables = splitchunks(pdta);
  if (!tables) return std::nullopt;
  const auto& t = *tables;

  std::map<std::size_t, notes> instruments;
  std::vector<std::pair<std::size_t, std::vector<keptzone>>> presets;
  for (const auto& [preset, wanted] : selectpresets(t[phdr], uses)) {
    const auto zones = zonesof(preset, t[phdr], 24, t[pbag], t[pgen], t[pmod]);
    if (!zones) return std::nullopt;
    auto kept = keepzones(*zones, t[pgen], instrumentgen, t[inst].count(), wanted, instruments);
    if (!kept) return std::nullopt;
    presets.emplace_back(preset, std::move(*kept));
  }

  std::map<std::size_t, notes> samples;
  std::vector<std::pair<std::size_t, std::vector<keptzone>>> keptinstruments;
  std::map<std::size_t, std::size_t> instrumentnumber;
  for (const auto& [instrument, wanted] : instruments) {
    const auto zones = zonesof(instrument, t[inst], 20, t[ibag], t[igen], t[imod]);
    if (!zones) return std::nullopt;
    auto kept = keepzones(*zones, t[igen], sampleidgen, t[shdr].count(), wanted, samples);
    if (!kept) return std::nullopt;
    instrumentnumber[instrument] = keptinstruments.size();
    keptinstruments.emplace_back(instrument, std::move(*kept));
  }

  std::map<std::size_t, std::size_t> samplenumber;
  for (const auto& entry : samples) {
    const std::size_t next = samplenumber.size();
    samplenumber[entry.first] = next;
  }
  bytes sampleheaders;
  for (const auto& [sample, number] : samplenumber) {
    bytes header(t[shdr].record(sample).begin(), t[shdr].record(sample).end());
    const auto link = samplenumber.find(readlittle16(t[shdr].record(sample).subspan(42)));
    write16(header.data() + 42, link != samplenumber.end() ? link->second : 0);
    sampleheaders.insert(sampleheaders.end(), header.begin(), header.end());
  }
  const auto last = t[shdr].record(t[shdr].count() - 1);
  sampleheaders.insert(sampleheaders.end(), last.begin(), last.end());

  const written p = writeowners(t[phdr], 24, t[pgen], t[pmod], presets, instrumentnumber);
  const written i = writeowners(t[inst], 20, t[igen], t[imod], keptinstruments, samplenumber);
  bytes body{'p', 'd', 't', 'a'};
  for (const auto& [id, content] : {std::pair{"phdr", &p.owners},
                                    {"pbag", &p.bags},
                                    {"pmod", &p.mods},
                                    {"pgen", &p.gens},
                                    {"inst", &i.owners},
                                    {"ibag", &i.bags},
                                    {"imod", &i.mods},
                                    {"igen", &i.gens},
                                    {"shdr", &sampleheaders}})
    appendchunk(body, id, *content);
  bytes list;
  appendchunk(list, "LIST", body);
  return list;
}

}  // namespace cashvale::sound
