// A fake for the messages and the tunes that records what the rules said and answers questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "market/messages.h"
#include "market/tunes.h"

namespace cashvale::testing {

class recordingnotices : public messages, public tunes {
 public:
  std::vector<std::string> notes;      // every note, in order
  std::vector<std::string> questions;  // every yes/no question, in order
  std::deque<bool> answers;            // answers to give; No once they run out
  int mainplays = 0;
  int victoryplays = 0;

  void shownote(std::string_view text) override { notes.emplace_back(text); }
  bool askyesno(std::string_view text) override {
    questions.emplace_back(text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void playmain() override { ++mainplays; }
  void playvictory() override { ++victoryplays; }
};

}  // namespace cashvale::testing
