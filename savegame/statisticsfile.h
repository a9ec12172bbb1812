// The statistics file in the data folder, beside the high-score table: read for showing, counted into under the lock.
#pragma once

#include <chrono>
#include <filesystem>

#include "savegame/lockedfile.h"
#include "savegame/statistics.h"

namespace cashvale {

inline constexpr const char* statisticsfilename = "statistics.txt";
// A longer file is not one the game wrote: only its start is read.
inline constexpr std::size_t largeststatisticsfile = 4096;

// The statistics as the folder's file holds them. A missing file (or folder)
// counts no games; one that cannot be read at all counts none and is damaged.
readstatistics readstatisticsfile(const std::filesystem::path& folder);

// Counts the game that ended into the folder's statistics, under the same lock
// and with the same whole-file replacement as the high-score table: a damaged
// file is put aside first, and the new one starts from what could be read.
fileoutcome countgame(const std::filesystem::path& folder, const scoreentry& ended,
                      std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

// Sets the statistics back to no games the same way; the high-score table stays as it is.
fileoutcome clearstatistics(const std::filesystem::path& folder,
                            std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

}  // namespace cashvale
