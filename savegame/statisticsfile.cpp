// The statistics file: read without a lock (it is only ever replaced whole), changed under one.
#include "savegame/statisticsfile.h"

namespace cashvale {
namespace {

readstatistics readtext(const filetext& read) { return readstatisticstext(read.text, read.cutshort); }

}  // namespace

readstatistics readstatisticsfile(const std::filesystem::path& folder) {
  const textread read = readdatafile(folder / statisticsfilename, largeststatisticsfile);
  readstatistics statistics = readtext(filetext{read.text, read.cutshort});
  if (read.unreadable) statistics.damaged = true;
  return statistics;
}

fileoutcome countgame(const std::filesystem::path& folder, const scoreentry& ended, std::chrono::milliseconds wait) {
  gamestatistics statistics;
  const auto reread = [&statistics](const filetext& read) {
    const readstatistics found = readtext(read);
    statistics = found.statistics;
    return found.damaged;
  };
  const auto newtext = [&statistics, &ended] { return statisticstext(counted(statistics, ended)); };
  return rewritedatafile(folder, statisticsfilename, largeststatisticsfile, reread, newtext, wait);
}

fileoutcome clearstatistics(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  const auto reread = [](const filetext& read) { return readtext(read).damaged; };
  const auto newtext = [] { return statisticstext({}); };
  return rewritedatafile(folder, statisticsfilename, largeststatisticsfile, reread, newtext, wait);
}

}  // namespace cashvale
