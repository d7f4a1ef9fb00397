#pragma once

#include "toolkit/units.h"

#include <functional>
#include <memory>

class QWidget;

namespace toolkit {

using Handler = std::function<void()>;

// A control owns its widget, so it must be destroyed before its parent: declare it after the parent.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& Widget() const { return *widget_; }

protected:
    explicit Control(std::unique_ptr<QWidget> widget);
    // The new control lies beneath those that the parent already has.
    Control(std::unique_ptr<QWidget> widget, Control& parent, Box place);
    ~Control();

    template <class Concrete>
    Concrete& As() const {
        return static_cast<Concrete&>(*widget_);
    }

private:
    std::unique_ptr<QWidget> widget_;
};

} // namespace toolkit
