#include "print2/print_exception.h"

namespace kivo::print2 {

PrintException::PrintException(const std::string& message, const std::string& quelldatei, int zeile)
    : message(message), quelldatei(quelldatei), zeile(zeile) {}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept { return message.c_str(); }

}  // namespace kivo::print2
