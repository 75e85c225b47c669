/*
 * Stores one row of part poses and one furthest-x value per step, then finds the gap between two
 * runs by searching those values.
 */
#include "replay/PoseTrack.h"

#include <algorithm>

namespace replay {

void PoseTrack::Add(const std::vector<PartPose>& poses, float x) {
    // Missing poses become hidden defaults and extra ones are dropped, so that each row stays
    // parts_.size() long.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        poses_.push_back(i < poses.size() ? poses[i] : PartPose{});
    // Keeping the maximum leaves the values sorted, which the binary search in FirstStepReaching
    // needs.
    progress_.push_back(progress_.empty() ? x : std::max(progress_.back(), x));
}

void PoseTrack::Truncate(std::size_t steps) {
    if (steps >= progress_.size())
        return;
    progress_.resize(steps);
    poses_.resize(steps * parts_.size());
}

const PartPose* PoseTrack::PosesAt(std::size_t step) const {
    if (progress_.empty() || parts_.empty())
        return nullptr;
    return &poses_[std::min(step, progress_.size() - 1) * parts_.size()];
}

float PoseTrack::ProgressAt(std::size_t step) const {
    return progress_.empty() ? 0.f : progress_[std::min(step, progress_.size() - 1)];
}

std::size_t PoseTrack::FirstStepReaching(float x) const {
    return static_cast<std::size_t>(std::lower_bound(progress_.begin(), progress_.end(), x) -
                                    progress_.begin());
}

int GapInSteps(const PoseTrack& run, const PoseTrack& ghost, std::size_t step) {
    const float mine = run.ProgressAt(step);
    const float theirs = ghost.ProgressAt(step);
    const auto since = [step](std::size_t then) {
        return static_cast<int>(step) - static_cast<int>(std::min(then, step));
    };
    // At step 100, if the ghost first reached the run's x at step 40, the gap is 100 - 40 = 60.
    if (mine < theirs)
        return since(ghost.FirstStepReaching(mine));
    if (mine > theirs)
        return -since(run.FirstStepReaching(theirs));
    return 0;
}

}  // namespace replay
