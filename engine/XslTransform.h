// XSL transformation of report documents (libxml2 and libxslt). Internal to the engine.
#pragma once

#include <QString>

// Transforms the document sXML through the stylesheet file sStyleSheet, passing the parameter
// "ProgPath" (empty namespace) with the value sProgPath; the output is UTF-8 text.
// White space is kept in both documents. The stylesheet may read local files but may not write
// files, create folders or reach the network.
// Returns the empty text, or "E-" followed by the parser's reason and the offending source line
// when the stylesheet or the document is not well formed. A stylesheet that is no valid XSLT or
// a transformation that fails throws EngineError.
QString TransformXml(const QString& sXML, const QString& sStyleSheet, const QString& sProgPath,
                     QString& sOutput);

// The text read as the browsers read HTML, forgiving (a bare "&" or "<" is text, an unclosed
// element ends with its parent), and written back as well-formed XML content that can stand
// between a start and an end tag: elements and attributes with lower-case names, text escaped.
// Comments, processing instructions and attributes of names XML cannot hold are left out; of
// an element of such a name, or one declaring a namespace, only its content is kept. What may
// be shown is decided by the stylesheet.
QString HtmlAsXmlFragment(const QString& text);
