/*
 * Implements the identifier of a field occurrence as a value type, plus free functions that turn
 * any IIdentifier into text. Every constructor and assignment that takes indices goes through
 * pruefeIndizes, and the defaults supply two, so a YELIdentifier never holds fewer than two. The
 * free functions accept other implementations of the interface as well and therefore also handle
 * shorter index lists. getPfadName stands apart: it looks a field up in the meta data and reports
 * failures as std::runtime_error.
 */
#include "kivoyel2/yel_identifier.h"

#include <climits>
#include <stdexcept>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "util/text_conversions.h"

namespace kivo::yel2 {

namespace {

// The context takes part in equality and order, so an identifier with another context is a
// different key even if all else matches.
const char* const STANDARD_KONTEXT = "DEFAULT";
const int KEIN_USB = -2;

// Two entries, because this is the smallest list pruefeIndizes accepts.
std::vector<int> standardIndizes() { return {1, 1}; }

// A position beyond the end gives "*" instead of an out-of-range access.
std::string indexText(const std::vector<int>& indices, std::size_t position) {
    return position < indices.size() ? kivo::util::toString(indices[position]) : std::string("*");
}

}  // namespace

// Checks only the count; the index values themselves may be anything, including zero or negative.
void pruefeIndizes(const std::vector<int>& indices) {
    if (indices.size() < 2) {
        throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
    }
}

YELIdentifier::YELIdentifier() : indices(standardIndizes()), usb(KEIN_USB), kontext(STANDARD_KONTEXT) {}

YELIdentifier::YELIdentifier(const std::string& name)
    : name(name), indices(standardIndizes()), usb(KEIN_USB), kontext(STANDARD_KONTEXT) {}

YELIdentifier::YELIdentifier(const std::string& name, const std::vector<int>& indices)
    : YELIdentifier(name, indices, KEIN_USB, STANDARD_KONTEXT) {}

YELIdentifier::YELIdentifier(const std::string& name, const std::vector<int>& indices, int usb)
    : YELIdentifier(name, indices, usb, STANDARD_KONTEXT) {}

// The other constructors that take indices, and the copy from an interface reference, delegate
// here, so the check stands in one place. When it throws, no object comes into being.
YELIdentifier::YELIdentifier(const std::string& name, const std::vector<int>& indices, int usb,
                             const std::string& kontext)
    : name(name), indices(indices), usb(usb), kontext(kontext) {
    pruefeIndizes(this->indices);
}

YELIdentifier::YELIdentifier(const palvexrules_21_0::IIdentifier& other)
    : YELIdentifier(other.getName(), other.getIndices(), other.getUsb(), other.getKontext()) {}

// The defaults are set first and stay in place for null. Otherwise the assignment overwrites all
// four fields and can throw for fewer than two indices.
YELIdentifier::YELIdentifier(const palvexrules_21_0::IIdentifier* other) : YELIdentifier() {
    if (other != nullptr) {
        *this = *other;
    }
}

// Needs no index check, since the source already satisfies the rule.
YELIdentifier::YELIdentifier(const YELIdentifier& other)
    : palvexrules_21_0::IIdentifier(other),
      kivo::plugin2::iface::IPrintIdentifier(other),
      name(other.name),
      indices(other.indices),
      usb(other.usb),
      kontext(other.kontext) {}

YELIdentifier::~YELIdentifier() = default;

YELIdentifier& YELIdentifier::operator=(const palvexrules_21_0::IIdentifier& other) {
    if (&other == static_cast<const palvexrules_21_0::IIdentifier*>(this)) {
        return *this;
    }
    // Checked first, so a refused assignment leaves this identifier as it was.
    pruefeIndizes(other.getIndices());
    name = other.getName();
    indices = other.getIndices();
    usb = other.getUsb();
    kontext = other.getKontext();
    return *this;
}

// The cast selects the overload for the interface; without it this operator would call itself
// endlessly.
YELIdentifier& YELIdentifier::operator=(const YELIdentifier& other) {
    return *this = static_cast<const palvexrules_21_0::IIdentifier&>(other);
}

bool YELIdentifier::operator==(const palvexrules_21_0::IIdentifier& other) const {
    return name == other.getName() && indices == other.getIndices() && usb == other.getUsb() &&
           kontext == other.getKontext();
}

// Two identifiers are equivalent here exactly when operator== holds, so a map keeps one entry per
// distinct occurrence. Untersachbereich outranks the indices: with the same name, -2 with {9, 9}
// sorts before 5 with {1, 1}.
bool YELIdentifier::operator<(const palvexrules_21_0::IIdentifier& other) const {
    const int namen = name.compare(other.getName());
    if (namen != 0) {
        return namen < 0;
    }
    if (usb != other.getUsb()) {
        return usb < other.getUsb();
    }
    if (indices != other.getIndices()) {
        // Compared as numbers, so {1, 2} precedes {1, 10}; a list that is a prefix of another
        // comes first, as {1, 1} before {1, 1, 1}.
        return indices < other.getIndices();
    }
    return kontext.compare(other.getKontext()) < 0;
}

const std::string& YELIdentifier::getName() const { return name; }
const std::vector<int>& YELIdentifier::getIndices() const { return indices; }
int YELIdentifier::getUsb() const { return usb; }
const std::string& YELIdentifier::getKontext() const { return kontext; }
// The caller owns the new object and must delete it.
palvexrules_21_0::IIdentifier* YELIdentifier::clone() const { return new YELIdentifier(*this); }

std::string letzterPfadschritt(const palvexrules_21_0::IIdentifier& id) {
    const std::string& name = id.getName();
    const std::size_t letzter = name.rfind('/');
    // For "/A/Kz81" the last slash is at 2, giving "Kz81"; a name ending in "/" gives an empty
    // text.
    return letzter == std::string::npos ? name : name.substr(letzter + 1);
}

std::string ersterPfadschritt(const palvexrules_21_0::IIdentifier& id) {
    const std::string& name = id.getName();
    // The search starts at 1 to pass over a leading slash: "/A/Kz81" finds 2 and gives "A". The
    // first character is skipped whatever it is, and "/A" gives an empty text.
    const std::size_t ende = name.find('/', 1);
    return ende == std::string::npos ? std::string() : name.substr(1, ende - 1);
}

// With /A/B/C and indices {1, 3}, A takes 1, B finds no front index left and C takes 3:
// /A[1]/B[*]/C[3]. With {1, 2, 3, 4} the result is /A[1]/B[2]/C[4], and the surplus 3 does not
// appear.
std::string indizierterPfad(const palvexrules_21_0::IIdentifier& id) {
    const std::string& name = id.getName();
    const std::vector<int>& indices = id.getIndices();
    std::string ergebnis;
    // Text before the first slash is left out, and a name without any slash gives an empty result.
    std::size_t p = name.find('/');
    // The last index belongs to the last step; the front ones go to the steps
    // before it, as far as they reach.
    const std::size_t vordere = indices.empty() ? 0 : indices.size() - 1;
    std::size_t benutzt = 0;
    while (p != std::string::npos) {
        const std::size_t q = name.find('/', p + 1);
        // Each piece includes its leading slash and ends before the next one; npos takes the rest
        // of the name.
        ergebnis.append(name, p, q == std::string::npos ? std::string::npos : q - p);
        ergebnis += '[';
        if (q == std::string::npos) {
            ergebnis += indices.empty() ? std::string("*") : kivo::util::toString(indices.back());
        } else if (benutzt < vordere) {
            ergebnis += kivo::util::toString(indices[benutzt]);
            ++benutzt;
        } else {
            ergebnis += '*';
        }
        ergebnis += ']';
        p = q;
    }
    return ergebnis;
}

std::string kurzerFeldschluessel(const palvexrules_21_0::IIdentifier& id) {
    const std::vector<int>& indices = id.getIndices();
    // With {2, 1, 4} this gives "2.4". A single index serves as both first and last, and an empty
    // list gives "*.*".
    std::string ergebnis = letzterPfadschritt(id) + "/" + indexText(indices, 0) + "." +
                           indexText(indices, indices.empty() ? 0 : indices.size() - 1);
    const int usb = id.getUsb();
    if (usb != KEIN_USB) {
        // INT_MIN passes the check above but is written as "@-2".
        ergebnis += "@" + kivo::util::toString(usb == INT_MIN ? KEIN_USB : usb);
    }
    return ergebnis;
}

std::string getPfadName(std::string feldname, const palvexrules_21_0::IMetaDatenartVZApp* meta) {
    const std::string zitiert = "\"" + feldname + "\"";
    try {
        if (meta == nullptr) {
            // Thrown inside the try on purpose of control flow: the std::runtime_error handler
            // below catches it and puts its own text in front.
            throw std::runtime_error("Meta-Informationen zum Feld " + zitiert + " koennen nicht geladen werden");
        }
        const boost::any antwort = meta->getWertParams("MetaFeld", {boost::any(feldname)});
        // any_cast demands the exact type, so a pointer to a non-const IMetaFeld would also end in
        // bad_any_cast.
        const auto* feld = boost::any_cast<const palvexrules_21_0::IMetaFeld*>(antwort);
        if (feld == nullptr) {
            throw std::runtime_error("Meta-Informationen zum Feld " + zitiert + " koennen nicht geladen werden");
        }
        return boost::any_cast<std::string>(feld->getWert("PfadName"));
    } catch (const boost::bad_any_cast& e) {
        // boost::bad_any_cast is no std::runtime_error, so it needs its own handler. What is
        // thrown here is not caught by the handler below and keeps a single prefix.
        throw std::runtime_error("Meta-Informationen zum Feld " + zitiert +
                                 " liegen nicht im richtigen Format vor: " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + zitiert +
                                 " vor: " + e.what());
    }
}

}  // namespace kivo::yel2
