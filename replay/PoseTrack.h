#pragma once
// Where a run's vehicle was after each physics step: the world pose of each of its drawn parts
// (a ghost is drawn from these) and how far it had come along the level (the furthest x its
// body had reached, which the gap to a ghost is measured by). Index 0 is the level start.
#include <cstddef>
#include <string>
#include <vector>

namespace replay {

struct PartPose {
    float x = 0.f;
    float y = 0.f;
    float rotation = 0.f;  // degrees
    bool shown = false;
};

class PoseTrack {
  public:
    // The drawn parts, by their path below the vehicle ("" for the vehicle itself), in the
    // order their poses are kept.
    PoseTrack() = default;
    explicit PoseTrack(std::vector<std::string> parts) : parts_(std::move(parts)) {}

    const std::vector<std::string>& Parts() const { return parts_; }
    // One step's poses, one per part; `x` is the vehicle's own.
    void Add(const std::vector<PartPose>& poses, float x);
    std::size_t Steps() const { return progress_.size(); }
    // Drops the steps from `steps` on.
    void Truncate(std::size_t steps);
    bool Empty() const { return progress_.empty(); }

    // The poses after step `step` (the last ones past the end).
    const PartPose* PosesAt(std::size_t step) const;
    // The furthest x reached by step `step` (the last past the end); never decreases.
    float ProgressAt(std::size_t step) const;
    // The first step by which the vehicle had come `x` far; Steps() when it never did.
    std::size_t FirstStepReaching(float x) const;

  private:
    std::vector<std::string> parts_;
    std::vector<PartPose> poses_;  // Steps() rows of parts_.size()
    std::vector<float> progress_;
};

// The gap between a run and a ghost after `step` steps, in steps: positive while the run is
// behind (how long ago the ghost was as far as the run is now), negative while it is ahead (how
// long ago the run was where the ghost is now), 0 while they have come equally far.
int GapInSteps(const PoseTrack& run, const PoseTrack& ghost, std::size_t step);

}  // namespace replay
