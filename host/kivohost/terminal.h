#pragma once
// The terminal's character set: the host's texts are ISO-8859-15, a terminal
// whose locale names UTF-8 shows them converted, and what the user types
// there comes in as UTF-8.

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace kivo::kivohost {

// Whether the locale (LC_ALL, else LC_CTYPE, else LANG: the first one set and
// not empty) names UTF-8, as "de_DE.UTF-8" or "C.utf8".
bool gebietsschemaIstUtf8();

// UTF-8 text as ISO-8859-15. False when the text is no valid UTF-8 or holds a
// character that ISO-8859-15 lacks; ergebnis then holds "?" in its place.
bool utf8NachLatin9(const std::string& text, std::string& ergebnis);

// A stream that writes ISO-8859-15 text to another stream as UTF-8.
class Utf8Strom : public std::ostream {
public:
    explicit Utf8Strom(std::ostream& ziel);
    ~Utf8Strom() override;

private:
    class Puffer : public std::streambuf {
    public:
        explicit Puffer(std::ostream& ziel) : ziel(ziel) {}

    protected:
        int_type overflow(int_type zeichen) override;
        std::streamsize xsputn(const char* text, std::streamsize laenge) override;
        int sync() override;

    private:
        std::ostream& ziel;
    };
    Puffer puffer;
};

}  // namespace kivo::kivohost
