// Writes a SoundFont's preset data from a short description, and reads a cut back,
// for the tests of the SoundFont cutter.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cashvale::sound::testkit::soundfontbytes {

using bytes = std::vector<std::uint8_t>;

// Generator numbers of the SoundFont format. Unscoped, so they pass as plain 16-bit values to gen
// and range.
enum : std::uint16_t { pan = 17, instrumentid = 41, keyrange = 43, velocityrange = 44, sampleid = 53 };

struct generator {
  std::uint16_t oper = 0, amount = 0;
  bool operator==(const generator&) const = default;
};
inline generator gen(std::uint16_t oper, std::uint16_t amount) { return {oper, amount}; }
inline generator range(std::uint16_t oper, int low, int high) {
  // The low end goes in the low byte and the high end in the high byte: 36 to 60 gives 36 + 60 *
  // 256 = 15396. Both ends must fit in a byte, or they spill into each other.
  return {oper, static_cast<std::uint16_t>(low | high << 8)};
}
// A modulator is told apart by its source field alone.
inline std::uint16_t modulator(std::uint16_t source) { return source; }

struct zonespec {
  std::vector<generator> gens;
  std::vector<std::uint16_t> mods = {};
};
struct presetspec {
  std::string name;
  int program = 0, bank = 0;
  std::vector<zonespec> zones;
};
struct instrumentspec {
  std::string name;
  std::vector<zonespec> zones;
};
struct samplespec {
  std::string name;
  std::uint32_t start = 0;
  std::uint16_t link = 0;
};
struct font {
  std::vector<presetspec> presets;
  std::vector<instrumentspec> instruments;
  std::vector<samplespec> samples;

  std::vector<std::string> presetnames() const { return namesof(presets); }
  std::vector<std::string> instrumentnames() const { return namesof(instruments); }
  std::vector<std::string> samplenames() const { return namesof(samples); }
  // Every zone names an instrument or sample that exists.
  bool indiceswithinrange() const {
    // Indices count from zero, so an amount equal to the size is already out of range. A zone
    // without such a generator passes, since there is nothing to look up.
    for (const auto& p : presets)
      for (const auto& z : p.zones)
        for (const auto& g : z.gens)
          if (g.oper == instrumentid && g.amount >= instruments.size()) return false;
    for (const auto& i : instruments)
      for (const auto& z : i.zones)
        for (const auto& g : z.gens)
          if (g.oper == sampleid && g.amount >= samples.size()) return false;
    return true;
  }

 private:
  template <typename items>
  static std::vector<std::string> namesof(const items& all) {
    std::vector<std::string> names;
    for (const auto& item : all) names.push_back(item.name);
    return names;
  }
};

// Lowest byte first, as RIFF files store numbers: put(out, 480, 2) appends 0xE0 0x01. The count
// must not go above 4, the width of the value.
inline void put(bytes& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
inline void putname(bytes& out, const std::string& name) {
  char field[20] = {};
  // Copies at most 19 characters, so the last byte of the field stays zero. Longer names are cut,
  // and readback relies on that zero to find the end of the name.
  std::strncpy(field, name.c_str(), sizeof field - 1);
  out.insert(out.end(), field, field + sizeof field);
}
// Writes no padding byte after an odd body, which RIFF would ask for. The records of a preset list
// all have even sizes, so none is needed here, and chunkat steps over chunks on the same
// assumption.
inline void putchunk(bytes& out, const char* id, const bytes& body) {
  out.insert(out.end(), id, id + 4);
  put(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

struct zonetables {
  bytes bags, mods, gens;
  // Doubles as the index of the next zone to be written, which is what presets and instruments
  // store as their first zone.
  std::size_t bagcount = 0;
};
inline void putzones(zonetables& t, const std::vector<zonespec>& zones) {
  for (const auto& z : zones) {
    // A zone stores only where its records begin; its end is the start of the next zone. So both
    // indices are taken before the records are added. If the first zone has two generators and one
    // modulator, the bags read (0, 0) and then (2, 1). A generator takes 4 bytes and a modulator
    // 10.
    put(t.bags, static_cast<std::uint32_t>(t.gens.size() / 4), 2);
    put(t.bags, static_cast<std::uint32_t>(t.mods.size() / 10), 2);
    ++t.bagcount;
    for (const auto& g : z.gens) put(t.gens, g.oper, 2), put(t.gens, g.amount, 2);
    for (const auto source : z.mods) put(t.mods, source, 2), t.mods.insert(t.mods.end(), 8, 0);
  }
}
// Call once, after the last putzones. The extra bag gives the last zone its end, and it must be
// written before the empty terminal records are added, or that zone would claim them as its own.
inline void closezones(zonetables& t) {
  put(t.bags, static_cast<std::uint32_t>(t.gens.size() / 4), 2);
  put(t.bags, static_cast<std::uint32_t>(t.mods.size() / 10), 2);
  t.gens.insert(t.gens.end(), 4, 0);
  t.mods.insert(t.mods.end(), 10, 0);
}

// The nine chunks of a "pdta" list, terminal records included.
inline bytes pdtabody(const font& f) {
  bytes phdr, inst, shdr;
  zonetables p, i;
  for (const auto& preset : f.presets) {
    putname(phdr, preset.name);
    // The zone index is written before putzones raises the count, so it points to this preset's
    // first zone. The record is 20 + 2 + 2 + 2 + 12 = 38 bytes, the size readback divides by.
    put(phdr, preset.program, 2), put(phdr, preset.bank, 2), put(phdr, static_cast<std::uint32_t>(p.bagcount), 2);
    phdr.insert(phdr.end(), 12, 0);
    putzones(p, preset.zones);
  }
  // The terminal record holds the total number of zones, which is where the last preset's zones
  // stop.
  putname(phdr, "EOP"), put(phdr, 0, 4), put(phdr, static_cast<std::uint32_t>(p.bagcount), 2);
  phdr.insert(phdr.end(), 12, 0);
  closezones(p);
  for (const auto& instrument : f.instruments) {
    putname(inst, instrument.name);
    put(inst, static_cast<std::uint32_t>(i.bagcount), 2);
    putzones(i, instrument.zones);
  }
  putname(inst, "EOI"), put(inst, static_cast<std::uint32_t>(i.bagcount), 2);
  closezones(i);
  for (const auto& sample : f.samples) {
    putname(shdr, sample.name);
    // The other positions follow from the start: a sample at 100 ends at 150 and loops from 110 to
    // 140. With the name, rate, key, link and type the record comes to 46 bytes.
    put(shdr, sample.start, 4), put(shdr, sample.start + 50, 4), put(shdr, sample.start + 10, 4);
    put(shdr, sample.start + 40, 4), put(shdr, 44100, 4), put(shdr, 60, 1), put(shdr, 0, 1);
    put(shdr, sample.link, 2), put(shdr, 1, 2);
  }
  putname(shdr, "EOS"), shdr.insert(shdr.end(), 26, 0);
  bytes body;
  // Comes after both closezones calls, because putchunk takes each length from the finished table.
  for (const auto& [id, content] : {std::pair{"phdr", &phdr},
                                    {"pbag", &p.bags},
                                    {"pmod", &p.mods},
                                    {"pgen", &p.gens},
                                    {"inst", &inst},
                                    {"ibag", &i.bags},
                                    {"imod", &i.mods},
                                    {"igen", &i.gens},
                                    {"shdr", &shdr}})
    putchunk(body, id, *content);
  return body;
}

// Where a chunk's data begins in a list body.
inline std::size_t chunkat(const bytes& body, const char* id) {
  // Goes on only while a whole 8-byte chunk header fits. With one preset, phdr holds two records
  // or 76 bytes, so its data begins at 8 and that of pbag at 8 + 76 + 8 = 92.
  for (std::size_t at = 0; at + 8 <= body.size();) {
    const std::uint32_t length = body[at + 4] | body[at + 5] << 8 | body[at + 6] << 16 | body[at + 7] << 24;
    if (std::memcmp(body.data() + at, id, 4) == 0) return at + 8;
    at += 8 + length;
  }
  // The size of the body stands for a missing chunk; no data can begin there unless the last chunk
  // is empty.
  return body.size();
}

// A whole "pdta" LIST chunk read back into a description, or nothing if it is not one.
inline std::optional<font> readback(std::span<const std::uint8_t> list) {
  // The reverse of put. It does not check the position, so the caller must stay inside the list.
  const auto get = [&](std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | list[at + i];
    return value;
  };
  // The size comes first, since the other tests read the first 12 bytes. The stored length must
  // match exactly, so a list with bytes left over is refused as well.
  if (list.size() < 12 || std::memcmp(list.data(), "LIST", 4) != 0 || get(4, 4) != list.size() - 8 ||
      std::memcmp(list.data() + 8, "pdta", 4) != 0)
    return std::nullopt;
  const bytes body(list.begin() + 12, list.end());
  // chunkat counts from the start of the body, while get counts from the start of the list, 12
  // bytes earlier.
  const auto at = [&](const char* id) { return chunkat(body, id) + 12; };
  // The chunk's length sits in the 4 bytes just before its data. The result includes the terminal
  // record.
  const auto count = [&](const char* id, std::size_t size) { return get(at(id) - 4, 4) / size; };
  const auto zones = [&](const char* bagid, const char* genid, const char* modid, std::size_t first, std::size_t end) {
    std::vector<zonespec> out;
    for (std::size_t b = first; b < end; ++b) {
      zonespec z;
      const std::size_t bag = at(bagid) + 4 * b;
      // The end is read from the following bag, 4 bytes on, so even the last zone needs a bag
      // after it.
      for (std::size_t g = get(bag, 2); g < get(bag + 4, 2); ++g)
        z.gens.push_back(gen(static_cast<std::uint16_t>(get(at(genid) + 4 * g, 2)),
                             static_cast<std::uint16_t>(get(at(genid) + 4 * g + 2, 2))));
      for (std::size_t m = get(bag + 2, 2); m < get(bag + 6, 2); ++m)
        z.mods.push_back(static_cast<std::uint16_t>(get(at(modid) + 10 * m, 2)));
      out.push_back(z);
    }
    return out;
  };
  const auto name = [&](std::size_t where) { return std::string(reinterpret_cast<const char*>(list.data() + where)); };
  font f;
  // Leaves out the terminal record. Written as p + 1 because count - 1 would wrap round to a huge
  // number for an empty table.
  for (std::size_t p = 0; p + 1 < count("phdr", 38); ++p) {
    const std::size_t r = at("phdr") + 38 * p;
    // The second index comes from the next record, 38 bytes on; for the last preset that is the
    // terminal record.
    f.presets.push_back({name(r), static_cast<int>(get(r + 20, 2)), static_cast<int>(get(r + 22, 2)),
                         zones("pbag", "pgen", "pmod", get(r + 24, 2), get(r + 38 + 24, 2))});
  }
  for (std::size_t i = 0; i + 1 < count("inst", 22); ++i) {
    const std::size_t r = at("inst") + 22 * i;
    f.instruments.push_back({name(r), zones("ibag", "igen", "imod", get(r + 20, 2), get(r + 22 + 20, 2))});
  }
  for (std::size_t s = 0; s + 1 < count("shdr", 46); ++s) {
    const std::size_t r = at("shdr") + 46 * s;
    // Only the name, start and link come back; a change to the end, loop, rate or type of a sample
    // would not show in the description.
    f.samples.push_back({name(r), get(r + 20, 4), static_cast<std::uint16_t>(get(r + 42, 2))});
  }
  return f;
}

}  // namespace cashvale::sound::testkit::soundfontbytes
