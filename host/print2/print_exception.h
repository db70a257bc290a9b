#pragma once
// The exception of the print classes: a message with the source place that
// raised it.

#include <exception>
#include <string>

#include "print2/api.h"

namespace kivo::print2 {

class KIVOPRINT2_API PrintException : public std::exception {
public:
    PrintException(const std::string& message, const std::string& quelldatei, int zeile);
    ~PrintException() override;
    const char* what() const noexcept override;
    const std::string& getQuelldatei() const { return quelldatei; }
    int getZeile() const { return zeile; }

private:
    std::string message;
    std::string quelldatei;
    int zeile;
};

}  // namespace kivo::print2
