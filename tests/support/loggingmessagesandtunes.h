// Messages and tunes that log what the rules said and played, and answer questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "market/messages.h"
#include "market/tunes.h"

namespace cashvale::testkit {

class loggingmessagesandtunes : public messages, public tunes {
 public:
  std::vector<std::string> notes;      // every note's English text, in order
  std::vector<std::string> questions;  // every yes/no question's English text, in order
  std::vector<message> said;           // every note and question as the rules passed it
  std::deque<bool> answers;            // answers to give; No once they run out
  std::vector<std::string> heard;      // "main" or "victory" for every tune asked for, in order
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
  void playmain() override {
    heard.push_back("main");
    ++mainplays;
  }
  void playvictory() override {
    heard.push_back("victory");
    ++victoryplays;
  }
};

}  // namespace cashvale::testkit
