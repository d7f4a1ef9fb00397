#include "app/form1.h"
#include "toolkit/application.h"

// ELF has no version resource, so the block gets a section of its own: readelf -p .version_info zorvane
// NOLINTNEXTLINE(modernize-avoid-c-arrays)
[[gnu::used, gnu::section(".version_info")]] constexpr char VersionBlock[] = "FileVersion=1.00\0"
                                                                             "ProductVersion=1.00\0"
                                                                             "ProductName=Zorvane\0"
                                                                             "InternalName=Zorvane5";

int main() {
    const toolkit::Application application("Zorvane");
    Form1 form;
    form.window.Show();
    return toolkit::Application::Run();
}
