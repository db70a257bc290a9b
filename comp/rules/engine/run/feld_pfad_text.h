#pragma once
// The field path text that test-case records write for an occurrence, such as
// /[]/Anmeldungssteuern[1]/Steuerfall[1]/Umsatzsteuervoranmeldung[1]/Kz81[1]:
// the USB in the first brackets (empty for -2), then each path part with its index.

#include <string>

namespace palvexrules_21_0 {

class IIdentifier;

std::string testfallFeldText(const IIdentifier& feld);

// Every "&", double quote, apostrophe, "<" and ">" replaced by its entity.
std::string xmlEscape(const std::string& text);

}  // namespace palvexrules_21_0
