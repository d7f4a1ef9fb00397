#pragma once

#include <array>
#include <memory>
#include <string>

class QApplication;

namespace toolkit {

// Must outlive every control. With no display to open it says so and ends the process with a failure status.
class Application {
public:
    explicit Application(std::string name);
    ~Application();

    // Delivers events until the window is closed, and returns the exit status.
    static int Run();

private:
    // Qt acts on options such as -style and -platform, so it is shown a command line with none.
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QApplication> application_;
};

} // namespace toolkit
