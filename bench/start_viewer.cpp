/*
 * Reports the first paint of the real form, with its first entry already filled in.
 */
#include "app/form1.h"
#include "bench/probes.h"
#include "toolkit/application.h"

int main() {
    const toolkit::Application application("Zorvane");
    const Form1 form;
    ReportFirstPaint(form.window.Widget());
}
