// What Qt needs to run without a display and without talking about it on standard error.
#pragma once

#include <string>

class THeadlessEnvironment {
  public:
    // Picks the offscreen platform when there is no display and no platform was chosen, and
    // gives Qt a private runtime directory when the session has none.
    THeadlessEnvironment();
    // Removes the private runtime directory again.
    ~THeadlessEnvironment();

    THeadlessEnvironment(const THeadlessEnvironment&) = delete;
    THeadlessEnvironment& operator=(const THeadlessEnvironment&) = delete;

  private:
    std::string RuntimeDir_;
};
