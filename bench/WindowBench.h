// What the window benchmarks share: the best of several timed runs, and the checks of each
// run's result, so that a run that skipped work cannot look fast.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

// The fastest of `runs` runs of `run`, in milliseconds; `prepare` before and `after` after each
// run are not timed (either may be empty).
inline double BestOf(int runs, const std::function<void()>& prepare,
                     const std::function<void()>& run, const std::function<void()>& after)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (after)
            after();
    }
    return best;
}

// The checks that failed; the benchmark fails when any did.
inline int failures = 0;
inline void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

// Processes events until `done` holds, for 5 s at most; whether it came to hold.
inline bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    return done();
}

inline void WaitActive(QWidget& window)
{
    Check(WaitFor([&] { return window.isActiveWindow(); }), "the window active");
}
