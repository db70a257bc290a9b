#pragma once
// One occurrence of a form field: element path, one index per level, the
// sub-area number (Untersachbereich, -2 for none) and a context text. It keys
// the values of a payload block, is the copy the result collector keeps of a
// reported field, and is what the print framework receives for a field.

#include <string>
#include <vector>

#include "plugin2/iface/print_identifier.h"
#include "rules/engine/iface/identifier.h"

namespace palvexrules_21_0 {
class IMetaDatenartVZApp;
}

namespace kivo::yel2 {

class YELIdentifier : public palvexrules_21_0::IIdentifier, public kivo::plugin2::iface::IPrintIdentifier {
public:
    // Empty name, indices 1, 1, Untersachbereich -2, context "DEFAULT".
    YELIdentifier();
    explicit YELIdentifier(const std::string& name);
    // The constructors that take indices refuse fewer than two
    // (std::invalid_argument).
    YELIdentifier(const std::string& name, const std::vector<int>& indices);
    YELIdentifier(const std::string& name, const std::vector<int>& indices, int usb);
    YELIdentifier(const std::string& name, const std::vector<int>& indices, int usb, const std::string& kontext);
    // A copy of any identifier through its getters.
    explicit YELIdentifier(const palvexrules_21_0::IIdentifier& other);
    // Like the previous one; null gives all defaults.
    explicit YELIdentifier(const palvexrules_21_0::IIdentifier* other);
    YELIdentifier(const YELIdentifier& other);
    ~YELIdentifier() override;

    YELIdentifier& operator=(const palvexrules_21_0::IIdentifier& other);
    YELIdentifier& operator=(const YELIdentifier& other);

    // Name, indices, Untersachbereich and context all equal.
    bool operator==(const palvexrules_21_0::IIdentifier& other) const;
    bool operator!=(const palvexrules_21_0::IIdentifier& other) const { return !(*this == other); }
    // The order of block keys: name, then Untersachbereich, then indices
    // (lexicographically), then context.
    bool operator<(const palvexrules_21_0::IIdentifier& other) const;

    // Each getter serves both bases.
    const std::string& getName() const override;
    const std::vector<int>& getIndices() const override;
    int getUsb() const override;
    const std::string& getKontext() const override;
    palvexrules_21_0::IIdentifier* clone() const override;

private:
    std::string name;
    std::vector<int> indices;
    int usb;
    std::string kontext;
};

// The part of the name after its last "/" (the whole name without "/").
std::string letzterPfadschritt(const palvexrules_21_0::IIdentifier& id);
// The characters from position 1 up to the first "/" at or after it; empty
// when there is none.
std::string ersterPfadschritt(const palvexrules_21_0::IIdentifier& id);
// The name as an element path with an index per step, as /A[1]/B[*]/C[3];
// a step without an index of its own is written "*".
std::string indizierterPfad(const palvexrules_21_0::IIdentifier& id);
// Last path step, "/", first index, ".", last index, and "@" with the
// Untersachbereich unless it is -2; as Kz81/1.3@7.
std::string kurzerFeldschluessel(const palvexrules_21_0::IIdentifier& id);
// Throws std::invalid_argument for fewer than two indices.
void pruefeIndizes(const std::vector<int>& indices);
// The "PfadName" of a field from the form's meta data; std::runtime_error
// when the field is unknown or its value is not a text.
std::string getPfadName(std::string feldname, const palvexrules_21_0::IMetaDatenartVZApp* meta);

}  // namespace kivo::yel2
