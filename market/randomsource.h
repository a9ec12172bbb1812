// Where the day advance gets its random draws; tests feed scripted ones.
#pragma once

namespace cashvale {

class randomsource {
 public:
  virtual ~randomsource() = default;
  // Called once at the start of every day advance.
  virtual void reseed() = 0;
  // A uniform draw from [0, 1) at single precision.
  virtual float draw() = 0;
};

}  // namespace cashvale
