#include "rules/engine/feld_werte_iterator_wrapper.h"

#include <sstream>
#include <stdexcept>

#include "rules/engine/iface/logger.h"

namespace palvexrules_21_0 {

namespace {

std::string adresse(const void* zeiger) {
    std::ostringstream text;
    text << zeiger;
    return text.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger_, IDatenIterator* iterator_)
    : logger(logger_), iterator(iterator_) {
    if (traceAn()) {
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + iteratorAdresse());
    }
}

FeldWerteIteratorWrapper::~FeldWerteIteratorWrapper() { delete iterator; }

bool FeldWerteIteratorWrapper::isGueltig() const { return iterator->isGueltig(); }

void FeldWerteIteratorWrapper::weiter() {
    if (traceAn()) {
        logger->trace("FeldWerteIterator @" + iteratorAdresse() + " wird weitergeschaltet.");
    }
    iterator->weiter();
}

IdentifierImpl FeldWerteIteratorWrapper::getIdentifier() const {
    IdentifierImpl id;
    holeIdentifier(id);
    return id;
}

void FeldWerteIteratorWrapper::holeIdentifier(IdentifierImpl& ziel) const {
    if (!iterator->isGueltig()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 iteratorAdresse() + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger != nullptr && logger->isErrorEnabled()) {
            logger->error(text);
        }
        throw std::runtime_error(text);
    }
    const IIdentifier& id = iterator->getIdentifier();
    if (traceAn()) {
        logger->trace("Aktuelles Element des FeldWerteIterators @" + iteratorAdresse() + " liefert <" +
                      adresse(&id) + ">.");
    }
    ziel.uebernimmStelle(id);
}

std::string FeldWerteIteratorWrapper::getWert() const { return iterator->getWert(); }

bool FeldWerteIteratorWrapper::traceAn() const { return logger != nullptr && logger->isTraceEnabled(); }

std::string FeldWerteIteratorWrapper::iteratorAdresse() const { return adresse(iterator); }

}  // namespace palvexrules_21_0
