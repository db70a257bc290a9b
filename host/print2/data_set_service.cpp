/*
 * Finds the field to print for an id, either among the fields registered with addFeld or in the
 * print data, and keeps a current field beside them. A payload field is built anew on each lookup,
 * as a DataItemDataField with its data item, whereas a registered field is handed out as the same
 * shared object. Each lookup answers false and leaves feld untouched when it finds nothing.
 */
#include "print2/data_set_service.h"

#include <memory>

#include "plugin2/iface/print_daten.h"
#include "plugin2/iface/print_daten_iterator.h"
#include "plugin2/iface/print_identifier.h"

namespace kivo::print2 {

using kivo::plugin2::iface::IPrintDatenIterator;
using kivo::plugin2::iface::IPrintIdentifier;

DataSetServiceKivoDataImpl::DataSetServiceKivoDataImpl(kivo::plugin2::iface::IPrintDaten* printDaten)
    : printDaten(printDaten) {}

DataSetServiceKivoDataImpl::~DataSetServiceKivoDataImpl() = default;

// The leading "/" alone decides the source, without falling back to the other one: a field
// registered under an id such as "/a" is not found here. An empty id goes to the registered
// fields.
bool DataSetServiceKivoDataImpl::getFeld(const std::string& id, BaseIntrusivePtr<DataField>& feld) const {
    if (!id.empty() && id[0] == '/') {
        return getNutzdatenFeld(id, feld);
    }
    const auto gefunden = benannteFelder.find(id);
    if (gefunden == benannteFelder.end()) {
        return false;
    }
    feld = gefunden->second;
    return true;
}

void DataSetServiceKivoDataImpl::addFeld(const std::string& id, const BaseIntrusivePtr<DataField>& feld) {
    benannteFelder[id] = feld;
}

// Setting a null pointer as the current field clears it, and the answer is false again.
bool DataSetServiceKivoDataImpl::getAktuellesFeld(BaseIntrusivePtr<DataField>& feld) const {
    if (!aktuellesFeld) {
        return false;
    }
    feld = aktuellesFeld;
    return true;
}

void DataSetServiceKivoDataImpl::setAktuellesFeld(const BaseIntrusivePtr<DataField>& feld) { aktuellesFeld = feld; }

// The first occurrence of the field, through an iterator of the print data:
// the print data only ever sees identifiers its own iterators handed out.
bool DataSetServiceKivoDataImpl::getNutzdatenFeld(const std::string& id, BaseIntrusivePtr<DataField>& feld) const {
    if (printDaten == nullptr) {
        return false;
    }
    std::shared_ptr<IPrintDatenIterator> iterator;
    if (!printDaten->createTeilIterator(id, iterator) || !iterator || !iterator->isGueltig()) {
        return false;
    }
    // The identifier is reached through the iterator, which therefore stays in scope until the
    // last use of the identifier below.
    IPrintIdentifier* identifier = iterator->getIdentifier();
    if (identifier == nullptr) {
        return false;
    }
    const std::string wert = iterator->getWert();
    const std::string kennzahl = printDaten->getKZ(*identifier);
    const std::string sachbereich = printDaten->getSB(*identifier);
    const std::string feldtyp = printDaten->getFeldtyp(*identifier);
    const std::string format = printDaten->getFormat(*identifier);
    const int nachkommastellen = printDaten->getNachkommastellen(*identifier);
    const std::vector<int>& indizes = identifier->getIndices();

    BaseIntrusivePtr<AbstractDataItem> item(new AbstractDataItem(identifier->getName()));
    item->setProperty(DataItemSetKivoData2::PROPERTY_FELDKENNUNG, identifier->getName());
    item->setProperty(DataItemSetKivoData2::PROPERTY_WERT, wert);
    item->setProperty(DataItemSetKivoData2::PROPERTY_FELDFORMAT, feldtyp);
    item->setProperty(DataItemSetKivoData2::PROPERTY_FORMAT, format);
    item->setProperty(DataItemSetKivoData2::PROPERTY_ANZAHLNACHKOMMASTELLEN, nachkommastellen);

    // The field shares the item rather than copying it, so the properties set on item from here on
    // are seen through the field as well.
    BaseIntrusivePtr<DataItemDataField> ergebnis(new DataItemDataField(identifier->getName(), wert, item));
    ergebnis->setFeldformatTyp(feldtyp);
    // An empty text counts as absent: the field's flag stays false and the item gets no such
    // property.
    if (!kennzahl.empty()) {
        ergebnis->setKennzahl(kennzahl);
        item->setProperty(DataItemSetKivoData2::PROPERTY_KENNZAHL, kennzahl);
    }
    if (!sachbereich.empty()) {
        ergebnis->setSachbereich(sachbereich);
        item->setProperty(DataItemSetKivoData2::PROPERTY_SACHBEREICH, sachbereich);
    }
    // The first index becomes the lfdnrVordruck and the last one the mzi: {3, 1, 2} gives 3 and 2,
    // a single {4} gives 4 for both. The test is needed because front and back are undefined on an
    // empty vector.
    if (!indizes.empty()) {
        item->setProperty(DataItemSetKivoData2::PROPERTY_LFDNR_VORDRUCK, static_cast<unsigned int>(indizes.front()));
        ergebnis->setMzi(indizes.back());
        item->setProperty(DataItemSetKivoData2::PROPERTY_MZI, indizes.back());
    }
    // Only -2 leaves the untersachbereich unset; 0 and -1 are stored like any other number.
    if (identifier->getUsb() != -2) {
        ergebnis->setUntersachbereich(identifier->getUsb());
        item->setProperty(DataItemSetKivoData2::PROPERTY_UNTERSACHBEREICH, identifier->getUsb());
    }
    // Handed over as a DataField; a caller that needs the data item gets back to it with
    // dynamicPointerCast.
    feld = ergebnis;
    return true;
}

}  // namespace kivo::print2
