#include "toolkit/application.h"

#include "toolkit/text.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace toolkit {
namespace {

// Qt aborts, dumping core, as soon as a handler returns from a fatal message.
void ReportStartUpMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        return;
    }
    std::fputs("Cannot open a display. Start this program from a graphical desktop session.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Application::Application(std::string name) : name_(std::move(name)) {
    // Only under X can Qt drop the maximize button, so a desktop that offers both is asked for X first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }

    const QtMessageHandler usualHandler = qInstallMessageHandler(ReportStartUpMessage);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
    qInstallMessageHandler(usualHandler);

    // This built-in style etches the frame; others tint it, and the opaque labels on it then show as patches.
    QApplication::setStyle(QStringLiteral("Windows"));
    // Otherwise each new widget loads the desktop's font before it inherits ours.
    QApplication::setFont(ToQt(Font{}));
}

Application::~Application() = default;

int Application::Run() {
    return QApplication::exec();
}

} // namespace toolkit
