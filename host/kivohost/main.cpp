// kivohost: the command-line host of the plug-in. The result goes to standard
// output, log lines and the code to standard error.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "kivohost/sitzung.h"

namespace {

// Standard error into a file or a pipe is written in blocks, as standard
// output is: a log of thousands of lines would otherwise cost a system call
// for every line, and with a pipe a wake-up of its reader too. On a terminal
// every line still shows at once. Both streams are flushed when kivohost ends.
void puffereFehlerausgabe() {
    if (::isatty(STDERR_FILENO) != 0) return;
    static char puffer[1 << 16];
    if (std::setvbuf(stderr, puffer, _IOFBF, sizeof puffer) == 0) {
        std::cerr.unsetf(std::ios_base::unitbuf);
    }
}

}  // namespace

int main(int argc, char** argv) {
    puffereFehlerausgabe();
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = kivo::kivohost::fuehreAus(argumente, std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    return status;
}
