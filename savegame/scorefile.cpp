// The high-score file: read without a lock (it is only ever replaced whole), entered into under one.
#include "savegame/scorefile.h"

namespace cashvale {
namespace {

readtable readtext(const filetext& read) { return readscoretext(read.text, read.cutshort); }

}  // namespace

readtable readscorefile(const std::filesystem::path& folder) {
  const textread read = readdatafile(folder / scorefilename, largestscorefile);
  readtable table = readtext(filetext{read.text, read.cutshort});
  if (read.unreadable) table.damaged = true;
  return table;
}

fileoutcome enterscore(const std::filesystem::path& folder, const scoreentry& entry, std::chrono::milliseconds wait) {
  std::vector<scoreentry> entries;
  const auto reread = [&entries](const filetext& read) {
    readtable table = readtext(read);
    entries = std::move(table.entries);
    return table.damaged;
  };
  const auto newtext = [&entries, &entry] {
    entries.push_back(entry);
    return scoretext(besttable(std::move(entries)));
  };
  return rewritedatafile(folder, scorefilename, largestscorefile, reread, newtext, wait);
}

fileoutcome clearscores(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  const auto reread = [](const filetext& read) { return readtext(read).damaged; };
  const auto newtext = [] { return scoretext({}); };
  return rewritedatafile(folder, scorefilename, largestscorefile, reread, newtext, wait);
}

}  // namespace cashvale
