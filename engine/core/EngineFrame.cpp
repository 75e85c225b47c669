// The engine's frame: time, the physics steps, updates, routines, drawing, destroys and scene
// switches, in that order.
#include <algorithm>

#include "engine/core/EngineParts.h"

namespace engine {

void Engine::Frame() {
    Parts& p = *parts_;
    Time& time = p.time;
    p.frameTimes.BeginFrame();
    const double now = p.clock->Now();
    const double unscaled = std::max(0.0, now - time.realtimeSinceStartup);
    time.realtimeSinceStartup = now;
    time.unscaledDeltaTime = static_cast<float>(unscaled);
    time.deltaTime =
        static_cast<float>(std::min<double>(unscaled, p.project.maxDeltaTime)) * time.timeScale;
    time.time += time.deltaTime;

    EachSystem([this](System& s) { s.BeginFrame(*this); });
    p.lifecycle.FlushStarts();

    RunFixedSteps();

    p.lifecycle.FlushStarts();
    p.lifecycle.Dispatch(Component::kUpdate, [](Component& c) { c.Update(); });
    p.scheduler.Run(time);
    p.lifecycle.FlushStarts();
    p.lifecycle.Dispatch(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });

    EachSystem([this](System& s) { s.BeforeDestroys(*this); });
    EachSystem([this](System& s) { s.Render(*this); });

    ProcessDestroys();
    SwitchToPendingScene();
    p.lifecycle.Compact();
    EachSystem([this](System& s) { s.EndFrame(*this); });

    ++time.frameCount;
    p.frameTimes.EndFrame();
    const int fps = p.app.LimitedFrameRate();
    p.clock->EndFrame(fps > 0 ? 1.0 / fps : 0.0);
}

// As many fixed steps as the frame's scaled time makes room for, each with the per-step updates
// and then the systems' step.
void Engine::RunFixedSteps() {
    Parts& p = *parts_;
    Time& time = p.time;
    const float frameDelta = time.deltaTime;
    fixedAccumulator_ += frameDelta;
    int steps = 0;
    constexpr double kStepSlack = 1e-7;
    while (fixedAccumulator_ + kStepSlack >= time.fixedDeltaTime &&
           steps < p.project.maxStepsPerFrame) {
        time.inFixedStep = true;
        time.deltaTime = time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        p.lifecycle.FlushStarts();
        EachSystem([this](System& s) { s.BeforeFixedStep(*this); });
        p.lifecycle.Dispatch(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        EachSystem([this](System& s) { s.FixedStep(*this); });
        fixedAccumulator_ -= time.fixedDeltaTime;
        ++steps;
    }
    // A frame that fell too far behind drops the backlog instead of spiralling.
    if (steps == p.project.maxStepsPerFrame)
        fixedAccumulator_ = std::min<double>(fixedAccumulator_, time.fixedDeltaTime);
    time.inFixedStep = false;
    time.deltaTime = frameDelta;
}

void Engine::Run() {
    while (!parts_->app.QuitRequested())
        Frame();
}

}  // namespace engine
