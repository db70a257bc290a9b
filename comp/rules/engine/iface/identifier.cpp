#include "rules/engine/iface/identifier.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {
const char* const KONTEXT_STANDARD = "DEFAULT";
}

IdentifierImpl::IdentifierImpl() : kontext_(KONTEXT_STANDARD), usb_(INDEX_OFFEN) {}

IdentifierImpl::IdentifierImpl(const IdentifierImpl& other)
    : IIdentifier(), indices_(other.indices_), name_(other.name_), kontext_(other.kontext_), usb_(other.usb_) {}

IdentifierImpl& IdentifierImpl::operator=(const IdentifierImpl& other) {
    indices_ = other.indices_;
    name_ = other.name_;
    kontext_ = other.kontext_;
    usb_ = other.usb_;
    return *this;
}

IdentifierImpl::IdentifierImpl(IdentifierImpl&& other) noexcept
    : IIdentifier(),
      indices_(std::move(other.indices_)),
      name_(std::move(other.name_)),
      kontext_(std::move(other.kontext_)),
      usb_(other.usb_) {}

IdentifierImpl& IdentifierImpl::operator=(IdentifierImpl&& other) noexcept {
    indices_ = std::move(other.indices_);
    name_ = std::move(other.name_);
    kontext_ = std::move(other.kontext_);
    usb_ = other.usb_;
    return *this;
}

IdentifierImpl::IdentifierImpl(const std::string& name, const std::vector<int>& indices, int usb)
    : indices_(indices), name_(name), kontext_(KONTEXT_STANDARD), usb_(usb) {}

void IdentifierImpl::uebernimmStelle(const IIdentifier& quelle) {
    const std::vector<int>& indices = quelle.getIndices();
    indices_.assign(indices.begin(), indices.end());
    name_.assign(quelle.getName());
    kontext_.assign(KONTEXT_STANDARD);
    usb_ = quelle.getUsb();
}

void IdentifierImpl::uebernimmKombination(const std::string& name, const std::vector<int>& werte) {
    name_.assign(name);
    kontext_.assign(KONTEXT_STANDARD);
    if (werte.empty()) {
        indices_.clear();
        usb_ = INDEX_OFFEN;
        return;
    }
    usb_ = werte.front();
    indices_.assign(werte.begin() + 1, werte.end());
}

IdentifierImpl::IdentifierImpl(const std::string& name, const std::vector<int>& werte, bool ohneIndizes)
    : name_(name), kontext_(KONTEXT_STANDARD), usb_(INDEX_OFFEN) {
    if (ohneIndizes || werte.empty()) {
        return;
    }
    usb_ = werte.front();
    indices_.assign(werte.begin() + 1, werte.end());
}

IdentifierImpl::IdentifierImpl(const std::string& name, int ersterIndex, int zweiterIndex, int usb)
    : indices_{ersterIndex, zweiterIndex}, name_(name), kontext_(KONTEXT_STANDARD), usb_(usb) {}

IdentifierImpl::IdentifierImpl(const IMetaDataValidierung& meta, const std::string& name, int usb, int ersterIndex)
    : indices_{ersterIndex}, name_(name), kontext_(KONTEXT_STANDARD), usb_(usb) {
    const std::size_t ebenen = meta.getPfadeUndMaxIndices(name).size();
    if (ebenen > 1) {
        indices_.resize(ebenen, 1);
    }
}

const std::string& IdentifierImpl::getName() const { return name_; }
const std::vector<int>& IdentifierImpl::getIndices() const { return indices_; }
int IdentifierImpl::getUsb() const { return usb_; }
const std::string& IdentifierImpl::getKontext() const { return kontext_; }
IIdentifier* IdentifierImpl::clone() const { return new IdentifierImpl(*this); }

void IdentifierImpl::setName(std::string name) { name_ = std::move(name); }
void IdentifierImpl::setIndices(const std::vector<int>& indices) { indices_ = indices; }
void IdentifierImpl::setUsb(int usb) { usb_ = usb; }

bool IdentifierImpl::operator==(const IdentifierImpl& other) const {
    return name_ == other.name_ && usb_ == other.usb_ && indices_ == other.indices_;
}

bool IdentifierImpl::operator<(const IdentifierImpl& other) const {
    // std::string compares bytes as unsigned char, shorter prefix first.
    const int namen = name_.compare(other.name_);
    if (namen != 0) {
        return namen < 0;
    }
    if (usb_ != other.usb_) {
        return usb_ < other.usb_;
    }
    return std::lexicographical_compare(indices_.begin(), indices_.end(), other.indices_.begin(),
                                        other.indices_.end());
}

std::size_t IdentifierHash::operator()(const IdentifierImpl& feld) const {
    // FNV-1a over the name's bytes, the USB and the indices: names are short,
    // and the run state hashes an occurrence for every value a rule reads.
    constexpr std::uint64_t faktor = 1099511628211ULL;
    std::uint64_t wert = 14695981039346656037ULL;
    for (const char zeichen : feld.getName()) {
        wert = (wert ^ static_cast<unsigned char>(zeichen)) * faktor;
    }
    wert = (wert ^ static_cast<std::uint32_t>(feld.getUsb())) * faktor;
    for (const int index : feld.getIndices()) {
        wert = (wert ^ static_cast<std::uint32_t>(index)) * faktor;
    }
    return static_cast<std::size_t>(wert);
}

bool IdentifierImpl::passtZu(const IIdentifier& konkret, const IMetaDataValidierung* meta) const {
    if (name_ != konkret.getName()) {
        return false;
    }
    const std::vector<int>& konkreteIndices = konkret.getIndices();
    if (indices_.size() != konkreteIndices.size()) {
        return false;
    }
    if (usb_ != 0 && usb_ != konkret.getUsb()) {
        return false;
    }
    for (std::size_t ebene = 0; ebene < indices_.size(); ++ebene) {
        const int muster = indices_[ebene];
        const int wert = konkreteIndices[ebene];
        if (muster == 0 || muster == wert) {
            continue;
        }
        // A level that allows a single instance may be addressed as 0 or 1.
        if (meta != nullptr && muster == 1 && wert == 0) {
            const PfadeUndMaxIndices& ebenen = meta->getPfadeUndMaxIndices(name_);
            if (ebene < ebenen.size() && ebenen[ebene].second == 1) {
                continue;
            }
        }
        return false;
    }
    return true;
}

bool IdentifierMusterMenge::enthaelt(const IdentifierMusterMenge* menge, const IdentifierImpl& id) {
    if (menge == nullptr) {
        return true;
    }
    const auto eintrag = menge->find(id.getName());
    if (eintrag == menge->end()) {
        return false;
    }
    const std::set<IdentifierImpl>& muster = eintrag->second;
    if (muster.count(id) != 0) {
        return true;
    }
    for (const IdentifierImpl& m : muster) {
        if (m.passtZu(id)) {
            return true;
        }
    }
    return false;
}

}  // namespace palvexrules_21_0
