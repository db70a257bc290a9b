#pragma once
// One field occurrence of a submission: field name, index per nesting level,
// sub-area number (USB) and a context text. Identifiers are the keys of every
// map and set that holds payload values, findings and rule patterns.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace palvexrules_21_0 {

class IMetaDataValidierung;

// The USB of an occurrence on a form sheet without sub-areas. It is a value of
// its own, not a wildcard: a pattern USB of -2 matches only -2.
const int INDEX_OFFEN = -2;

class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& getName() const = 0;
    // Outermost level first: form-sheet running number, container instances, row.
    virtual const std::vector<int>& getIndices() const = 0;
    virtual int getUsb() const = 0;
    virtual const std::string& getKontext() const = 0;
    // A new heap copy of the same dynamic type; the caller owns it.
    virtual IIdentifier* clone() const = 0;
};

class IdentifierImpl : public IIdentifier {
public:
    // Empty name, no indices, USB -2.
    IdentifierImpl();
    IdentifierImpl(const IdentifierImpl& other);
    IdentifierImpl& operator=(const IdentifierImpl& other);
    // Moving takes the texts and indices along; the source is left empty.
    IdentifierImpl(IdentifierImpl&& other) noexcept;
    IdentifierImpl& operator=(IdentifierImpl&& other) noexcept;
    IdentifierImpl(const std::string& name, const std::vector<int>& indices, int usb);
    // From the values of a rule text: with ohneIndizes false the first value is
    // the USB and the remaining ones are the indices (at least one value needed);
    // with ohneIndizes true the identifier has no indices and USB -2.
    IdentifierImpl(const std::string& name, const std::vector<int>& werte, bool ohneIndizes);
    IdentifierImpl(const std::string& name, int ersterIndex, int zweiterIndex, int usb);
    // The first index followed by 1 for every further level the meta data give the field.
    IdentifierImpl(const IMetaDataValidierung& meta, const std::string& name, int usb, int ersterIndex);
    ~IdentifierImpl() override = default;

    const std::string& getName() const override;
    const std::vector<int>& getIndices() const override;
    int getUsb() const override;
    const std::string& getKontext() const override;
    IIdentifier* clone() const override;

    virtual void setName(std::string name);
    virtual void setIndices(const std::vector<int>& indices);
    virtual void setUsb(int usb);
    // Becomes the occurrence `quelle` names (name, indices, USB; the default
    // context text), in the memory this identifier already holds: a loop
    // that visits many occurrences reuses one identifier without allocating.
    void uebernimmStelle(const IIdentifier& quelle);
    // The same for the occurrence IdentifierImpl(name, werte, werte.empty())
    // would be.
    void uebernimmKombination(const std::string& name, const std::vector<int>& werte);

    // Name, USB and indices; the context text takes no part.
    bool operator==(const IdentifierImpl& other) const;
    bool operator!=(const IdentifierImpl& other) const { return !(*this == other); }
    // Name (byte-wise), then USB, then indices position by position, then the
    // shorter index list first.
    bool operator<(const IdentifierImpl& other) const;

    // This identifier is the pattern: 0 in the USB or in an index matches any
    // value. With meta data, a pattern index 1 also matches a concrete 0 on a
    // level that allows at most one instance.
    bool passtZu(const IIdentifier& konkret, const IMetaDataValidierung* meta = nullptr) const;

private:
    std::vector<int> indices_;
    std::string name_;
    std::string kontext_;
    int usb_;
};

// Hash over what operator== compares (name, USB, indices), for the unordered
// maps of a run that are looked up far more often than walked.
struct IdentifierHash {
    std::size_t operator()(const IdentifierImpl& feld) const;
};

// Field name to the occurrence patterns of that field; restricts a partial check.
class IdentifierMusterMenge : public std::map<std::string, std::set<IdentifierImpl>> {
public:
    // An absent set (null) contains every identifier; otherwise the identifier
    // must equal a member or be matched by one as a pattern.
    static bool enthaelt(const IdentifierMusterMenge* menge, const IdentifierImpl& id);
};

}  // namespace palvexrules_21_0
