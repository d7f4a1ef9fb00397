/*
 * Reports the first paint of a bare window, the baseline for start_viewer.
 */
#include "bench/probes.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    // The viewer's 11325 by 9630 twips at 15 twips per pixel.
    window.setFixedSize(755, 642);
    ReportFirstPaint(window);
}
