// A random source that hands out scripted draws and counts them.
#pragma once

#include <deque>

#include "market/randomsource.h"

namespace cashvale::testkit {

class scriptedrandom : public randomsource {
 public:
  explicit scriptedrandom(float fallback = 0.5f) : fallback_(fallback) {}

  std::deque<float> script;  // handed out first, in order
  int draws = 0;
  int reseeds = 0;

  void reseed() override { ++reseeds; }
  float draw() override {
    ++draws;
    if (script.empty()) return fallback_;
    const float next = script.front();
    script.pop_front();
    return next;
  }

 private:
  float fallback_;
};

}  // namespace cashvale::testkit
