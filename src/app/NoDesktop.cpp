// A build without the desktop front end: the window is not there, so say how to play headless.
#include <functional>
#include <iostream>
#include <string>

int RunDesktop(const std::string&, std::function<bool()>) {
    std::cout << "error: this build has no window; run with --headless" << std::endl;
    return 1;
}
