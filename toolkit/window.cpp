#include "toolkit/window.h"

#include "toolkit/text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace toolkit {
namespace {

// A Wayland desktop can maximize any window, and disconnects one that does not take exactly the size it is given. So
// there the window has no size limits, and goes back to its own size afterwards.
class FixedWidget : public QWidget {
public:
    explicit FixedWidget(Size area) : size_(area.width / TwipsPerPixel, area.height / TwipsPerPixel) {
        if (QGuiApplication::platformName().startsWith(u"wayland")) {
            resize(size_);
        } else {
            setFixedSize(size_);
        }
        restore_.setSingleShot(true);
        restore_.callOnTimeout([this] { Restore(); });
    }

protected:
    // Deferred, because Qt is still answering the desktop.
    void resizeEvent(QResizeEvent* /*event*/) override {
        if (size() != size_) {
            restore_.start();
        }
    }

private:
    // Never both at once: the size must stay until the desktop has confirmed the new state.
    void Restore() {
        if (isMaximized() || isFullScreen()) {
            showNormal();
        } else {
            resize(size_);
        }
    }

    QSize size_;
    QTimer restore_;
};

} // namespace

Window::Window(std::string_view caption, Size clientArea) : Control(std::make_unique<FixedWidget>(clientArea)) {
    QWidget& window = Widget();
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(ToQt(caption));
    window.setFont(ToQt(Font{}));
    window.setBackgroundRole(QPalette::Button);
    window.setAutoFillBackground(true);
}

void Window::SetIcon(const Icon& icon) {
    if (Widget().depth() == 1) {
        Widget().setWindowIcon(QPixmap(icon.monochrome));
        return;
    }
    QIcon coloured;
    coloured.addPixmap(QPixmap(icon.large));
    coloured.addPixmap(QPixmap(icon.small));
    Widget().setWindowIcon(coloured);
}

void Window::SetTabOrder(std::initializer_list<const Control*> controls) {
    const Control* previous = nullptr;
    for (const Control* control : controls) {
        if (previous == nullptr) {
            control->Widget().setFocus();
        } else {
            QWidget::setTabOrder(&previous->Widget(), &control->Widget());
        }
        previous = control;
    }
}

void Window::Show() {
    Widget().show();
}

} // namespace toolkit
