#include "toolkit/window.h"

#include "toolkit/text.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace toolkit {

Window::Window(std::string_view caption, Size clientArea) : Control(std::make_unique<QWidget>()) {
    QWidget& window = Widget();
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(ToQt(caption));
    window.setFixedSize(clientArea.width / TwipsPerPixel, clientArea.height / TwipsPerPixel);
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
