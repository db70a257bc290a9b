/*
 * Collects lists in a map and writes them in one pass, so they come out sorted by name and not in
 * the order they were added, while the values of a list keep their order.
 */
#include "kivoyel2/auswahl_listen_schreiber.h"

#include "kivoyel2/kivo_xml_namespace.h"
#include "util/xml/xml_stream_writer.h"

namespace kivo::yel2 {

AuswahlListenSchreiber::AuswahlListenSchreiber(std::string& ausgabe) : ausgabe(ausgabe) {}

void AuswahlListenSchreiber::fuegeListeHinzu(const std::string& name, const std::vector<std::string>& werte) {
    listen.emplace(name, werte);
}

void AuswahlListenSchreiber::schreibe() {
    // The lists are not cleared afterwards, so a second call appends a second document.
    if (listen.empty()) return;
    util::xml::XmlStreamWriter writer(ausgabe, "ISO-8859-15", true);
    writer.setDefaultNamespace(kivoXmlNamensraum("KivoGetAuswahlListen"));
    writer.writeStartDocument();
    writer.writeStartElement("KivoGetAuswahlListen");
    for (const auto& [name, werte] : listen) {
        writer.writeStartElement("AuswahlListe");
        writer.writeTextElement("Feldkennung", name);
        for (const std::string& wert : werte) writer.writeTextElement("ListenElement", wert);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace kivo::yel2
