/*
 * Keeps one connectivity check going as a chain of routines: each waits, tests the network once
 * and, when online, starts its successor. Running and waitTime carry the state between them, and
 * an offline result ends the chain until Retry.
 */
#include "services/CheckInternet.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace services {

void CheckInternet::Describe(engine::TypeBuilder<CheckInternet>& t) {
    t.Field("PanelToShow", &CheckInternet::PanelToShow);
    t.Field("waitTime", &CheckInternet::waitTime);
    t.Field("Running", &CheckInternet::Running);
    t.Operation("Retry", &CheckInternet::Retry);
}

void CheckInternet::Awake() {
    // Every visit to the gate's scene would otherwise add one more gate and one more panel.
    if (first_ && first_.Get() != this) {
        duplicate_ = true;
        GetEngine().Destroy(GetObject());
        return;
    }
    first_ = this;
    GetEngine().DontDestroyOnLoad(GetObject());
}

void CheckInternet::Start() {
    if (!duplicate_)
        StartRoutine(CheckInternetConnection());
}

void CheckInternet::Retry() {
    // Running stays true through the waits and the online checks and drops after an offline one,
    // so a press can't start a second chain beside the first.
    if (Running || duplicate_)
        return;
    waitTime = 0.1f;
    StartRoutine(CheckInternetConnection());
}

engine::Routine CheckInternet::CheckInternetConnection() {
    Running = true;
    co_await WaitForRealSeconds(waitTime);
    if (GetEngine().App().IsReachable()) {
        Running = true;
        engine::Log::Info("Success");
        if (engine::Object* panel = PanelToShow.Get())
            panel->SetActive(false);
        // Must be set before the next routine starts, because that routine takes its wait from
        // here; otherwise the 0.1 s of a Retry would repeat.
        waitTime = 10.f;
        StartRoutine(CheckInternetConnection());
    } else {
        engine::Log::Error("Error");
        if (engine::Object* panel = PanelToShow.Get())
            panel->SetActive(true);
        Running = false;
    }
}

}  // namespace services
