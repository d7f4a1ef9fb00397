#pragma once

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <iostream>

// On a clock that all processes share.
inline double NowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One of the kernel's figures for this process: "VmRSS:" is the present resident size, "VmHWM:" its peak.
inline double Kibibytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != figure;) {
    }
    double value = 0;
    status >> value;
    return value;
}

// Shows the window, and returns once its first paint has reached the display server.
inline void ShowAndWaitForPaint(QWidget& window) {
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    window.installEventFilter(&watch);
    window.show();
    while (!watch.painted) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QApplication::sync();
}

inline void ReportFirstPaint(QWidget& window) {
    ShowAndWaitForPaint(window);
    std::cout << std::fixed << NowInMilliseconds() << ' ' << Kibibytes("VmHWM:") << '\n';
}
