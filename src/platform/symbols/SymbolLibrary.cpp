/*
 * Builds the library of one file. The document is checked and indexed first; then a single reader
 * turns its symbols into clips, so that what they share is read once.
 */
#include "platform/symbols/SymbolLibrary.h"

#include "platform/symbols/svg/ClipReader.h"

namespace platform {

SymbolLibrary SymbolLibrary::read(const XmlElement& svg, std::string_view file) {
    const svg::Document document(svg, file);
    const svg::Style rootStyle = document.reading(svg, [&] { return svg::Style().appliedTo(svg); });
    svg::ClipReader reader(document);
    SymbolLibrary library;
    for (const XmlElement* symbol : document.symbols()) {
        library.symbols.emplace(symbol->attribute("id"), reader.read(*symbol, rootStyle));
    }
    return library;
}

}  // namespace platform
