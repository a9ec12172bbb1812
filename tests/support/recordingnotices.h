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
  std::vector<std::string> notes;      // every note's English text, in order
  std::vector<std::string> questions;  // every yes/no question's English text, in order
  std::vector<message> said;           // every note and question as the rules passed it
  std::deque<bool> answers;            // answers to give; No once they run out
  int mainplays = 0;
  int victoryplays = 0;

  void shownote(const message& note) override {
    said.push_back(note);
    notes.push_back(englishtext(note));
  }
  bool askyesno(const message& question) override {
    said.push_back(question);
    questions.push_back(englishtext(question));
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void playmain() override { ++mainplays; }
  void playvictory() override { ++victoryplays; }
};

}  // namespace cashvale::testing
