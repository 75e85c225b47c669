#pragma once
// The flow's score store: the best score of every level scene under "score" + the scene's name,
// and their sum under "totalScore", and the best time of every level scene, in milliseconds of
// the race clock, under "time" + the scene's name, all in the profile store. The current scene
// is the one loaded at the time of the call.
#include <string>

#include "engine/core/Component.h"

namespace bikeflow {

class ScoreKeeperScript : public engine::Component {
  public:
    // The best score of the current scene; 0 before any.
    int getScore() const;
    // Keeps `newScore` only when it beats the scene's best, and moves the total by the gain.
    void saveScore(int newScore);
    void updateTotalScore(int newScore, int oldScore);
    int getTotalScore() const;
    // Keeps `milliseconds` only when it beats the scene's best time, or there is none yet.
    void saveTime(int milliseconds);

    static std::string ScoreKey(const std::string& scene) { return "score" + scene; }
    static std::string TimeKey(const std::string& scene) { return "time" + scene; }
};

}  // namespace bikeflow
