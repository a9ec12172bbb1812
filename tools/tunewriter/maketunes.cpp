// maketunes: writes main.mid and victory.mid from the notes in maintune.cpp and victorytune.cpp.
//   maketunes <folder>            writes both files into the folder
//   maketunes --print <main|victory>  prints each part of one tune as timed notes, for checking by eye
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "midiwriter.h"
#include "notation.h"
#include "songs.h"

namespace {

using namespace cashvale::tunewriter;

// Command-line front end that either writes both tunes as MIDI files into a folder or prints one
// tune's notes as a table. The songs go through writemidi and then to disk, while printing reads
// each part's notation directly. Errors thrown on the way end up in main, which turns them into a
// message and an exit code.
bool writefile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a full disk shows up in the result. A failed
  // open also leaves the stream in a failed state, and the write then does nothing.
  out.close();
  return static_cast<bool>(out);
}

void print(const song& tune) {
  for (const part& voice : tune.parts) {
    const phrase notes = readnotation(voice.notes, tune.beatsperbar);
    std::cout << voice.name << " (channel " << voice.channel + 1 << ", program " << voice.program << "):\n";
    // Bars and beats count from 1: in four-four, tick 2640 is bar 2, beat 2.5. The transposition
    // is added here because the notation holds the untransposed key.
    for (const timednote& note : notes.notes)
      std::printf("  bar %3d beat %6.3f  key %3d  held %5.3f  velocity %3d\n",
                  note.start / (ticksperbeat * tune.beatsperbar) + 1,
                  1.0 + double(note.start % (ticksperbeat * tune.beatsperbar)) / ticksperbeat,
                  note.key + voice.transpose, double(note.length) / ticksperbeat, note.velocity);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  try {
    if (argc == 3 && std::string_view(argv[1]) == "--print") {
      print(std::string_view(argv[2]) == "victory" ? victorytune() : maintune());
      return 0;
    }
    if (argc != 2) {
      std::cerr << "usage: maketunes <folder> | maketunes --print <main|victory>\n";
      return 2;
    }
    const std::filesystem::path folder = argv[1];
    // A folder that already exists is no error; one that cannot be made throws and is reported
    // below.
    std::filesystem::create_directories(folder);
    // Both songs are built before the first file is written, so an error in building either leaves
    // both files untouched.
    for (const auto& [name, tune] : {std::pair{"main.mid", maintune()}, std::pair{"victory.mid", victorytune()}}) {
      if (!writefile(folder / name, writemidi(tune))) {
        std::cerr << "maketunes: cannot write " << (folder / name).string() << "\n";
        return 1;
      }
    }
    return 0;
  } catch (const std::exception& fault) {
    std::cerr << "maketunes: " << fault.what() << "\n";
    return 1;
  }
}
