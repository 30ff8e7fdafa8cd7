/*
 * Applies an XSLT stylesheet to a report's XML and, separately, rewrites HTML text as an XML
 * fragment. The transformation parses the stylesheet and then the report, compiles the stylesheet,
 * applies it with the parameter ProgPath and serialises the result as UTF-8. A stylesheet that
 * cannot be read and a text that is not well formed come back as an "E-" message, while failures
 * in compiling, applying or serialising are thrown as EngineError with the collected library
 * messages. The HTML side lets libxml2's forgiving HTML parser build a tree, then walks it
 * recursively and writes only what XML can hold.
 */
#include "XslTransform.h"

#include <QFile>

#include <libexslt/exslt.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/variables.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "EngineError.h"

namespace {
constexpr const char* kXsltSource = "libxslt";
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct DocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ParserFree
{
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};
struct StyleFree
{
    void operator()(xsltStylesheet* style) const { xsltFreeStylesheet(style); }
};
struct TransformFree
{
    void operator()(xsltTransformContext* ctxt) const { xsltFreeTransformContext(ctxt); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

// Messages libxslt reports while a stylesheet is compiled or applied; collected for the failure
// record instead of going to standard error.
class ErrorCollector
{
public:
    ErrorCollector()
    {
        // The handlers belong to the library, not to one document, so only one collector may be
        // alive at a time. The destructor puts the library defaults back, not a handler set
        // earlier.
        xsltSetGenericErrorFunc(this, &ErrorCollector::Collect);
        xmlSetGenericErrorFunc(this, &ErrorCollector::Collect);
    }
    ~ErrorCollector()
    {
        xsltSetGenericErrorFunc(nullptr, nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
    }
    // The libraries hold this object's address, so a copy would not be the one that receives
    // messages.
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    static void Collect(void* self, const char* format, ...)
    {
        // A piece longer than 1023 bytes is cut. Pieces are appended because one message may
        // arrive in several calls.
        char buffer[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        static_cast<ErrorCollector*>(self)->text += QString::fromUtf8(buffer);
    }

    [[noreturn]] void Throw(const QString& what) const
    {
        const QString detail = text.trimmed();
        throw EngineError(ErrorNumber::XslFailure, kXsltSource,
                          detail.isEmpty() ? what : what + ": " + detail);
    }

    QString text;
};

// Local files may be read (imports, document()); nothing may be written or fetched.
xsltSecurityPrefsPtr SecurityPrefs()
{
    // The initialiser runs once, on the first call, and the preferences are kept for the life of
    // the process. The EXSLT functions are registered here too, so this has to run before a
    // stylesheet that uses them is compiled.
    static xsltSecurityPrefsPtr prefs = [] {
        exsltRegisterAll();
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(p, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        // Imports and includes are checked against the default preferences.
        xsltSetDefaultSecurityPrefs(p);
        return p;
    }();
    return prefs;
}

QString SourceLine(const QByteArray& text, int line)
{
    if (line < 1)
        return {};
    const QList<QByteArray> lines = text.split('\n');
    if (line > lines.size())
        return {};
    QByteArray source = lines.at(line - 1);
    source.replace('\r', QByteArray());
    return QString::fromUtf8(source);
}

// The first error of a parse: the one a reader can act on (later ones follow from it).
struct FirstError
{
    bool set = false;
    QString reason;
    int line = 0;

    static void Capture(void* self, xmlErrorPtr error)
    {
        auto* first = static_cast<FirstError*>(self);
        // Warnings are passed over, so a warning ahead of the real error does not take its place.
        // The message is copied because the error record belongs to libxml2.
        if (first->set || error == nullptr || error->level < XML_ERR_ERROR)
            return;
        first->set = true;
        first->reason =
            QString::fromUtf8(error->message != nullptr ? error->message : "").trimmed();
        first->line = error->line;
    }
};

// Parses text as XML, white space kept. On a parse error sMsg gets "E-", the reason and the
// offending line.
DocPtr Parse(const QByteArray& text, const QString& url, QString& sMsg)
{
    std::unique_ptr<xmlParserCtxt, ParserFree> ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw EngineError(ErrorNumber::XslFailure, kXsltSource, "Out of memory");
    FirstError first;
    xmlSetStructuredErrorFunc(&first, &FirstError::Capture);
    const QByteArray urlBytes = url.toUtf8();
    DocPtr doc(xmlCtxtReadMemory(ctxt.get(), text.constData(), int(text.size()),
                                 urlBytes.constData(), nullptr, kParseOptions));
    // The handler points at a local variable, so it must be removed before this function returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (doc && ctxt->wellFormed)
        return doc;
    if (!first.set)
        first.reason = QStringLiteral("The document is not well formed");
    // Callers test sMsg rather than the pointer; it is left untouched on success. When no line was
    // captured, the part after the line break is empty.
    sMsg = "E-" + first.reason + "\r\n" + SourceLine(text, first.line);
    return nullptr;
}
} // namespace

QString TransformXml(const QString& sXML, const QString& sStyleSheet, const QString& sProgPath,
                     QString& sOutput)
{
    QString sMsg;
    // Preferences and collector both come before the first parse and compile. The collector,
    // declared ahead of the documents, also outlives them.
    xsltSecurityPrefsPtr prefs = SecurityPrefs();
    ErrorCollector errors;

    QFile file(sStyleSheet);
    if (!file.open(QIODevice::ReadOnly))
        return "E-The stylesheet " + sStyleSheet + " cannot be read: " + file.errorString() +
               "\r\n";
    DocPtr styleDoc = Parse(file.readAll(), sStyleSheet, sMsg);
    if (!sMsg.isEmpty())
        return sMsg;
    const QByteArray xml = sXML.toUtf8();
    DocPtr reportDoc = Parse(xml, QStringLiteral("report.xml"), sMsg);
    if (!sMsg.isEmpty())
        return sMsg;

    // On success the stylesheet owns its document; on failure it is still ours.
    std::unique_ptr<xsltStylesheet, StyleFree> style(xsltParseStylesheetDoc(styleDoc.get()));
    if (!style || style->errors > 0) {
        // A stylesheet object returned with errors already owns the document. Without the release,
        // the unwinding after Throw would free it twice.
        if (style)
            styleDoc.release();
        errors.Throw("The stylesheet " + sStyleSheet + " is not a valid XSLT stylesheet");
    }
    styleDoc.release();

    // Report files are UTF-8 whatever the stylesheet asks for; an HTML page's META line says so.
    xmlFree(style->encoding);
    // The stylesheet frees this string itself with xmlFree, hence the copy made by xmlStrdup.
    // Decoding the output with fromUtf8 below relies on this setting.
    style->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));

    std::unique_ptr<xsltTransformContext, TransformFree> ctxt(
        xsltNewTransformContext(style.get(), reportDoc.get()));
    if (!ctxt || xsltSetCtxtSecurityPrefs(prefs, ctxt.get()) != 0)
        errors.Throw(QStringLiteral("The transformation could not be prepared"));
    const QByteArray progPath = sProgPath.toUtf8();
    // The value is passed as a literal string; as an ordinary parameter, a path would be evaluated
    // as an XPath expression.
    xsltQuoteOneUserParam(ctxt.get(), reinterpret_cast<const xmlChar*>("ProgPath"),
                          reinterpret_cast<const xmlChar*>(progPath.constData()));
    DocPtr result(xsltApplyStylesheetUser(style.get(), reportDoc.get(), nullptr, nullptr, nullptr,
                                          ctxt.get()));
    // A result can exist although the run was stopped, as by xsl:message with terminate="yes";
    // such partial output is refused.
    if (!result || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED)
        errors.Throw(QStringLiteral("The transformation failed"));

    xmlChar* buffer = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&buffer, &length, result.get(), style.get()) != 0)
        errors.Throw(QStringLiteral("The transformed text could not be written"));
    // sOutput is assigned only here, so the caller's text is unchanged after any failure. A result
    // without nodes gives a null buffer and length 0, which becomes the empty text.
    sOutput = QString::fromUtf8(reinterpret_cast<const char*>(buffer), length);
    xmlFree(buffer);
    return {};
}

namespace {
bool IsAsciiLetter(xmlChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A name XML can hold without a namespace: an ASCII letter or "_", then ASCII letters, digits,
// ".", "-" and "_".
bool IsPlainName(const xmlChar* name)
{
    // The empty name fails here, its terminating zero being neither letter nor "_". "data-x1"
    // passes; "2col" and "o:p" do not.
    if (name == nullptr || !(IsAsciiLetter(*name) || *name == '_'))
        return false;
    for (const xmlChar* c = name; *c != 0; ++c)
        if (!(IsAsciiLetter(*c) || (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '_'))
            return false;
    return true;
}

// Escapes text for element content or a double-quoted attribute value: a<"b" becomes
// a&lt;&quot;b&quot; in an attribute, and keeps its quotes in content. Control characters below 32
// other than tab, line feed and carriage return are dropped, since XML 1.0 cannot hold them.
void AppendXmlText(QString& out, const xmlChar* text, bool inAttribute)
{
    for (QChar c : QString::fromUtf8(reinterpret_cast<const char*>(text))) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (inAttribute && c == QLatin1Char('"'))
            out += QLatin1String("&quot;");
        else if (c.unicode() >= 32 || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
                 c == QLatin1Char('\r'))
            out += c;
    }
}

bool IsNamespaceDeclaration(const xmlAttr* a)
{
    // Only the first five characters are compared, in either case, so "xmlns:v" counts as well as
    // "xmlns".
    return xmlStrncasecmp(a->name, BAD_CAST "xmlns", 5) == 0;
}

// An element of a name XML cannot hold, or one declaring a namespace (svg, a prefixed name):
// none of the page's own, so only its content is kept.
bool IsForeign(const xmlNode* node)
{
    if (!IsPlainName(node->name))
        return true;
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next)
        if (IsNamespaceDeclaration(a))
            return true;
    return false;
}

void AppendXmlNode(QString& out, const xmlNode* node);

void AppendXmlNodes(QString& out, const xmlNode* node)
{
    for (; node != nullptr; node = node->next)
        AppendXmlNode(out, node);
}

// Node types without a branch, such as comments, are left out together with their content. Every
// element written gets an end tag, so <br> becomes <br></br>.
void AppendXmlNode(QString& out, const xmlNode* node)
{
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        AppendXmlText(out, node->content, false);
    } else if (node->type == XML_ELEMENT_NODE && IsForeign(node)) {
        AppendXmlNodes(out, node->children);
    } else if (node->type == XML_ELEMENT_NODE) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(node->name));
        out += '<' + name;
        for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
            // An attribute with an unsuitable name is dropped alone; its element stays.
            if (!IsPlainName(a->name))
                continue;
            // The value is an allocated copy that must be freed here. An attribute without a
            // value, as in <input disabled>, is written as disabled="".
            xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
            out += ' ' + QString::fromUtf8(reinterpret_cast<const char*>(a->name)) + "=\"";
            if (value != nullptr)
                AppendXmlText(out, value, true);
            out += '"';
            xmlFree(value);
        }
        out += '>';
        AppendXmlNodes(out, node->children);
        out += "</" + name + '>';
    }
}
} // namespace

// "Hi<br>there" gives "Hi<br></br>there": the added body and the html root serve the parser only
// and are not written. If no tree can be built, the result is empty.
QString HtmlAsXmlFragment(const QString& text)
{
    // In a body from the start: the parser would put leading text in an implied paragraph and
    // leading script or style elements in an implied head.
    const QByteArray bytes = "<body>" + text.toUtf8();
    DocPtr doc(htmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                              HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING));
    QString out;
    const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    for (const xmlNode* part = root ? root->children : nullptr; part; part = part->next) {
        // Only the body is unwrapped; another child of the root is written with its own tags, in
        // document order.
        if (part->type == XML_ELEMENT_NODE && xmlStrEqual(part->name, BAD_CAST "body"))
            AppendXmlNodes(out, part->children);
        else
            AppendXmlNode(out, part);
    }
    return out;
}
