#pragma once

// Timing of window steps for the window benchmarks: one step with the events it posts, and the median and
// the longest of a series.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

namespace veluna::bench {

// Milliseconds that step takes, with the events it leaves behind processed.
inline double timedStep(const std::function<void()>& step) {
    QElapsedTimer t;
    t.start();
    step();
    QApplication::processEvents();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

inline void reportSteps(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::cout << what << ": " << ms.size() << " steps, median " << ms[ms.size() / 2] << " ms, longest "
              << ms.back() << " ms\n";
}

} // namespace veluna::bench
