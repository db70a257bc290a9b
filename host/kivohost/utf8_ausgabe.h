#pragma once
// The command-line host's --utf8 output: ISO-8859-15 bytes as UTF-8, and the
// XML declaration of a document changed to say so.

#include <string>

namespace kivo::kivohost {

// Every byte read as ISO-8859-15 (which differs from Latin-1 in eight places,
// the euro sign at 0xA4 among them), written as UTF-8.
std::string latin9NachUtf8(const std::string& text);

// The same for a document, whose XML declaration then names UTF-8 instead of
// ISO-8859-15.
std::string dokumentNachUtf8(const std::string& dokument);

}  // namespace kivo::kivohost
