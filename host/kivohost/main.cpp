// kivohost: the command-line host of the plug-in. The result goes to standard
// output, log lines and the code to standard error.

#include <iostream>
#include <string>
#include <vector>

#include "kivohost/sitzung.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = kivo::kivohost::fuehreAus(argumente, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
