// The report documents: the results document (root Sailtally) and the entry-list document
// (root RaceEntries), written as text in a fixed layout that the stylesheets rely on.
#include <QHash>
#include <QUrl>

#include <cmath>
#include <map>
#include <vector>

#include "Formats.h"
#include "OperationFrame.h"
#include "XslTransform.h"

namespace {
// Columns of the class rows of GetSailtally.
enum InfoColumn
{
    // These numbers are positions in the SELECT list of GetSailtally, so a column added or moved
    // there must be followed here.
    kInfoClass = 0,
    kInfoSeriesTitle = 3,
    // Selected as the subseries title; ReportSailtally replaces it with the heading of the report.
    kInfoTitle = 4,
    kInfoRaceName = 5,
    kInfoRaceDate = 6,
    kInfoStarted = 7,
    kInfoClassName = 8,
    kInfoHeader = 9,
    kInfoTopNote = 11,
    kInfoFootnote = 12,
    kInfoReference = 14,
    // Selected as an empty text and filled by ReportSailtally, for the combined report only.
    kInfoSubTitle = 15,
};

// Columns of the result rows of GetSailtally.
enum ResultColumn
{
    kResClass = 1,
    kResBoatName = 2,
    kResSailNo = 3,
    kResOwner = 4,
    kResHandicap = 5,
    // A date and time, or the text "-" that GetSailtally puts in place of a null finish;
    // ResultLine tells them apart by type.
    kResFinished = 6,
    kResElapsed = 7,
    kResCorrected = 8,
    kResPoints = 9,
    kResStatus = 10,
    // Selected as 0 and filled in by GetSailtally once the rows are sorted.
    kResPos = 11,
    kResNotes = 12,
    kResPenaltyMins = 13,
    kResPenaltyPercent = 14,
    kResPenaltyPoints = 15,
    kResModel = 16,
    // The boat Id, by which ResultLine finds the boat among the handicap problems.
    kResBoat = 17,
};

// Columns of the problem rows of ComputeResultTimes.
enum ProblemColumn
{
    // Only the two columns that HandicapProblems needs are named; ReportProblemsHTML reads the
    // others by number.
    kProbBoat = 0,
    kProbCount = 2,
};

// Columns of the standings rows of GetCumulativeResults.
enum StandingColumn
{
    kCumClass = 0,
    kCumBoat = 2,
    kCumBoatName = 3,
    kCumSailNo = 4,
    kCumRaceDate = 5,
    kCumRaceName = 6,
    // A number for a counted result, but a text ending in "*" for a discarded one, so it is
    // written as it stands and not calculated with.
    kCumPoints = 7,
    kCumTotal = 8,
    kCumPos = 9,
    // The rank of the race in schedule order, not its Id; ReportSeriesXML sorts and matches races
    // by it.
    kCumRace = 10,
};

// Columns of the class rows of ReportEntries and of its entry rows.
enum EntryInfoColumn
{
    // The class rows of the entry list share the lower columns with InfoColumn, which
    // ReportEntriesXML uses for them. From here on they differ: the reference is column 15, not
    // 14.
    kEntInfoSubName = 13,
    kEntInfoReference = 15,
    kEntInfoHandicapType = 16,
};
enum EntryColumn
{
    kEntClass = 0,
    kEntTcf = 1,
    kEntBoatName = 2,
    kEntModel = 3,
    kEntFullSailNo = 4,
    kEntName = 5,
    kEntMarker = 6,
    kEntSailNo = 7,
    kEntDraft = 8,
    kEntLoa = 9,
};

// Counts an empty table as no rows, so the loops over tables here need no test of their own.
int Rows(const RecordTable& table)
{
    return table.IsEmpty() ? 0 : table.Rows();
}

// XML 1.0 allows no control character but tab, line feed and carriage return.
bool IsForbidden(QChar c)
{
    return c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
           c != QLatin1Char('\r');
}

// Markup characters as character references; forbidden control characters dropped.
void AppendEscaped(QString& out, const QString& text)
{
    // Each character is replaced once, so an ampersand that the escaping itself adds is not
    // escaped again. Text that arrives already escaped would be escaped a second time. The halves
    // of a surrogate pair pass through unchanged and in order.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&#38;");
            break;
        case '"':
            out += QLatin1String("&#34;");
            break;
        case '<':
            out += QLatin1String("&#60;");
            break;
        case '>':
            out += QLatin1String("&#62;");
            break;
        default:
            if (!IsForbidden(c))
                out += c;
            break;
        }
    }
}

// A footnote is typed as a web page's text is: read as HTML, so that a bare "&" or "<" or one
// unknown tag keeps neither the document from being well formed nor the rest of its
// formatting. The stylesheet decides which of its elements are shown.
QString FootnoteXml(const QVariant& value)
{
    return HtmlAsXmlFragment(ToText(value));
}

// The class link name: from the seventh character of the class name.
QString ClassLinkName(const QString& className)
{
    // Shorter names have no seventh character to read. "Class 3" gives "class3", while "Class 5"
    // gives an empty link name.
    if (className.size() < 7)
        return {};
    const QChar c = className.at(6);
    if (c >= QLatin1Char('1') && c <= QLatin1Char('4'))
        return "class" + QString(c);
    if (c == QLatin1Char('u'))
        return QStringLiteral("classmultihulls");
    return {};
}

QString Picture(const QVariant& value, const char* picture)
{
    return FormatPicture(value, QLatin1String(picture));
}

// The discards of a class: the row of its class Id in the series-points table.
double DiscardsOfClass(const RecordTable& vDiscards, const QVariant& classId)
{
    // Column 1 holds the class Id and column 0 the number of discards. The first matching row
    // decides, and a class that is not listed counts as having none.
    for (int r = 0; r < Rows(vDiscards); ++r)
        if (ToLong(vDiscards(1, r)) == ToLong(classId))
            return ToDouble(vDiscards(0, r));
    return 0;
}

// A series total as shown: with the decimals it has, at most two (17.1, 6.85, 17).
QString ShownTotal(const QVariant& total)
{
    if (total.isNull())
        return {};
    // The fixed two decimals make the trimming safe for whole numbers: 10 becomes "10.00", then
    // "10." and "10", and its own zero stays because the loop stops at the point.
    QString text = FormatPicture(total, QStringLiteral("0.00"));
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// Puts the penalties in the order minutes, percent, points, with the status code in front and the
// remark last. Penalties of 5 minutes and 2.5 percent give "+5min +2.5%".
QString ResultNotes(const RecordTable& t, int r)
{
    QString notes;
    clResults::AddPenaltyText(t(kResPenaltyMins, r), QStringLiteral("min"), notes);
    clResults::AddPenaltyText(t(kResPenaltyPercent, r), QStringLiteral("%"), notes);
    clResults::AddPenaltyText(t(kResPenaltyPoints, r), QStringLiteral("pl"), notes);
    const QString status = ToText(t(kResStatus, r));
    if (!status.isEmpty())
        notes = status + " " + notes;
    const QString remark = ToText(t(kResNotes, r));
    if (!remark.isEmpty())
        notes += " " + remark;
    return notes;
}

// The boats of the problem list by their number of valid handicaps (0, or 2 and more); a boat
// listed only for want of a class has one and is left out.
QHash<int, int> HandicapProblems(const RecordTable& vProblems)
{
    QHash<int, int> counts;
    // A boat with several rows keeps the count of the last one, as insert replaces the earlier
    // value.
    for (int r = 0; r < Rows(vProblems); ++r)
        if (!vProblems(kProbBoat, r).isNull() && ToLong(vProblems(kProbCount, r)) != 1)
            counts.insert(ToLong(vProblems(kProbBoat, r)), ToLong(vProblems(kProbCount, r)));
    return counts;
}

// A result line; a boat without a single valid handicap carries their number, so that every
// page and sheet made of the document can mark its place.
QString ResultLine(const RecordTable& t, int r, const QHash<int, int>& problems)
{
    const auto Q = clResults::QuoteXml;
    const QVariant finished = t(kResFinished, r);
    // Anything that is not a date and time must be caught here, before the finish is formatted
    // with a date picture.
    const bool noFinish = finished.isNull() || finished.typeId() == QMetaType::QString;
    const QVariant points = t(kResPoints, r);
    // Looked up by boat Id, as names need not be unique. A boat that is not found gets no
    // ValidHandicaps attribute at all, rather than an empty one.
    const auto problem = problems.find(ToLong(t(kResBoat, r)));
    // Negative points mark a discarded result, and the race sheet shows them without the sign: -4
    // is written as 4. Null points stay empty instead of turning into 0.
    return "<Result BoatName= " + Q(t(kResBoatName, r)) + " BoatType=" + Q(t(kResModel, r)) +
           " SailNo=" + Q(t(kResSailNo, r)) + " Skipper=" + Q(t(kResOwner, r)) +
           " TCF=" + Q(Picture(t(kResHandicap, r), "0.000")) + " Finish=" +
           Q(noFinish ? QStringLiteral("-") : Picture(finished, "dd mmm yyyy hh:nn:ss")) +
           " Elapsed=" + Q(t(kResElapsed, r)) + " Corrected=" + Q(t(kResCorrected, r)) +
           " Position=" + Q(t(kResPos, r)) +
           " Points=" + Q(points.isNull() ? QVariant() : QVariant(std::fabs(ToDouble(points)))) +
           " Status=" + Q(t(kResStatus, r)) + " Notes=" + Q(ResultNotes(t, r)) +
           (problem == problems.end() ? QString() : " ValidHandicaps=" + Q(*problem)) + "/>" +
           gCrLf;
}
} // namespace

// Returns the value with its surrounding double quotes, so callers append it straight after the
// equals sign. Apostrophes need no escaping inside double quotes.
QString clResults::QuoteXml(const QVariant& value)
{
    const QString text = ToText(value);
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    AppendEscaped(out, text);
    out += QLatin1Char('"');
    return out;
}

void clResults::AddPenaltyText(const QVariant& value, const QString& sUnit, QString& sNotes)
{
    // Leaves the notes untouched, without even a separating space, when there is no penalty.
    if (value.isNull() || ToDouble(value) == 0)
        return;
    if (!sNotes.isEmpty())
        sNotes += ' ';
    QString text = FormatPicture(value, QStringLiteral("+0.00; -0.00"));
    // At most one zero is dropped here, then a remaining ".0" below: "+5.00" becomes "+5.0" and
    // then "+5", "+2.50" becomes "+2.5", and "+0.25" stays.
    if (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    sNotes += text + sUnit;
}

// Ends with the closing bracket of the start tag, so it has to be the last thing appended to a
// root element. An unknown letter or entrant type gives an empty attribute value.
QString clResults::ReportAttributesXML(int iType, const QString& sLetter)
{
    static const QHash<QString, QString> types = {
        {"A", "EntryListBySailNo"}, {"C", "ClassSheet"}, {"E", "EntryListByHandicap"},
        {"B", "CombinedResults"},   {"R", "Sailtally"},  {"S", "SeriesResults"}};
    static const QHash<int, QString> entrants = {{0, "Series"}, {1, "SubSeries"}, {2, "All"}};
    // The clock is read once, so the date and the time belong together even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return " ReportDate=\"" + Picture(now, "dd mmm yyyy") + "\"" + " ReportTime=\"" +
           Picture(now, "hh:mm") + "\"" + " ReportType=\"" + types.value(sLetter) + "\"" +
           " Entrants=\"" + entrants.value(iType) + "\">";
}

// Writes the headings into the caller's vInfo and then has ReportXML build the document from it.
// The table should come fresh from GetSailtally: for iType 1 the heading starts from the title in
// row 0, which this method overwrites.
QString clResults::ReportSailtally(int iType, const QString& sLetter, int ViewMode,
                                   RecordTable& vInfo, const RecordTable& vProblems,
                                   const RecordTable& vSailtally, const RecordTable& vCumulative,
                                   const RecordTable& vDiscards, QString& sXML)
{
    return Combine("ReportSailtally", [&](QString& sMsg) {
        // Every row starts from the subseries title, whatever an earlier row had appended.
        const QString subseries = Rows(vInfo) > 0 ? ToText(vInfo(kInfoTitle, 0)) : QString();
        for (int i = 0; i < Rows(vInfo); ++i) {
            QString title = ToText(vInfo(kInfoTitle, i));
            QString subTitle = ToText(vInfo(kInfoSubTitle, i));
            switch (iType) {
            case 0:
                title = QStringLiteral("Series entrants");
                subTitle = QStringLiteral("Series entrants overall results");
                break;
            case 1:
                title = subseries.isEmpty() ? QStringLiteral("Subseries") : subseries;
                subTitle = title + " points overall";
                break;
            case 2:
                title.clear();
                subTitle = QStringLiteral("Points overall");
                break;
            // Any other entrant type keeps the titles that came with the rows.
            default:
                break;
            }
            // For standings alone the wording goes into the title: with iType 1, subseries
            // "Spring" and one discard it becomes "Spring points overall - discards marked *".
            if (sLetter == QLatin1String("S")) {
                title += title.isEmpty() ? " Points overall" : " points overall";
                if (DiscardsOfClass(vDiscards, vInfo(kInfoClass, i)) > 0)
                    title += " - discards marked *";
            } else if (sLetter == QLatin1String("B")) {
                // In the combined report the title heads the race results, so the remark on
                // discards goes to the subtitle.
                if (DiscardsOfClass(vDiscards, vInfo(kInfoClass, i)) > 0)
                    subTitle += " - discards marked *";
            }
            // Results alone and standings alone carry no subtitle, whatever the switch above
            // chose.
            if (sLetter != QLatin1String("B"))
                subTitle.clear();
            vInfo(kInfoTitle, i) = title;
            vInfo(kInfoSubTitle, i) = subTitle;
        }
        sMsg = ReportXML(iType, sLetter, ViewMode, vInfo, vProblems, vSailtally, vCumulative, sXML);
    });
}

// Builds the document as one text: root attributes from the first class row, then for each class
// row its standings, its result lines and its footnote. vInfo must have at least one row, since
// row 0 is read without a test.
QString clResults::ReportXML(int iType, const QString& sLetter, int ViewMode,
                             const RecordTable& vInfo, const RecordTable& vProblems,
                             const RecordTable& vSailtally, const RecordTable& vCumulative,
                             QString& sXML)
{
    return Combine("ReportXML", [&](QString& sMsg) {
        // Set before any line is built, because ResultLine takes its line end from this shared
        // value.
        gCrLf = QStringLiteral("\r\n");
        const auto Q = QuoteXml;
        // "S" asks for the standings, "R" for the race results and "B" for both, standings first.
        // With another letter the classes hold only their footnotes.
        const bool standings = sLetter == QLatin1String("S") || sLetter == QLatin1String("B");
        const bool results = sLetter == QLatin1String("R") || sLetter == QLatin1String("B");
        const QDate raceDate = ToDate(vInfo(kInfoRaceDate, 0));
        const QHash<int, int> problems = HandicapProblems(vProblems);
        sXML = "<?xml version=\"1.0\" ?>" + gCrLf;
        sXML += "<Sailtally Organisation=" + Q(vInfo(kInfoHeader, 0)) +
                " Series=" + Q(vInfo(kInfoSeriesTitle, 0)) + " Race=" + Q(vInfo(kInfoRaceName, 0)) +
                " RaceId=" + Q(vInfo(kInfoReference, 0)) + " Year=" + Q(Picture(raceDate, "yyyy")) +
                " ScheduleDate=" + Q(Picture(raceDate, "dd mmm yyyy")) + " Mode=" + Q(ViewMode) +
                ReportAttributesXML(iType, sLetter);
        for (int i = 0; i < Rows(vInfo); ++i) {
            const QVariant classId = vInfo(kInfoClass, i);
            const QVariant started = vInfo(kInfoStarted, i);
            const QString className = ToText(vInfo(kInfoClassName, i));
            sXML += "<ClassResults StartDate=" + Q(Picture(started, "dd mmm yyyy")) +
                    " StartTime=" + Q(Picture(started, "hh:mm")) + " Class=" + Q(className) +
                    " ClassId=" + Q(classId) + " href=" + Q(ClassLinkName(className)) +
                    " Title=" + Q(vInfo(kInfoTitle, i)) +
                    " SubTitle=" + Q(vInfo(kInfoSubTitle, i)) +
                    " Comment=" + Q(vInfo(kInfoTopNote, i)) + ">";
            // Once the standings of a class have failed, those of later classes are skipped, but
            // the document is still completed and the first message is kept.
            if (standings && sMsg.isEmpty()) {
                QString fragment;
                sMsg = ReportSeriesXML(ToLong(classId), vCumulative, fragment);
                sXML += fragment;
            }
            // A class without a start time gets no result lines, in line with
            // GetCumulativeResults, which leaves such a start out of the standings.
            if (results && !started.isNull()) {
                const int id = ToLong(classId);
                // The table is scanned for each class and its order kept, so the lines appear in
                // the order in which GetSailtally sorted them.
                for (int r = 0; r < Rows(vSailtally); ++r)
                    if (ToLong(vSailtally(kResClass, r)) == id)
                        sXML += ResultLine(vSailtally, r, problems);
            }
            // The footnote is element content, not an attribute, because it may hold markup. It
            // must not go through QuoteXml, which would turn its tags into plain text.
            sXML += "<ClassFootNote>" + FootnoteXml(vInfo(kInfoFootnote, i)) + "</ClassFootNote>" +
                    gCrLf + "</ClassResults>" + gCrLf;
        }
        sXML += QLatin1String("<RaceFootNote></RaceFootNote></Sailtally>");
    });
}

// Writes the races of one class as headings and then each boat with its scores beneath them. It
// relies on the order in which GetCumulativeResults sorts its rows: by class, standing, boat and
// race.
QString clResults::ReportSeriesXML(int iClass, const RecordTable& vCumulative, QString& sXML)
{
    return Combine("ReportSeriesXML", [&](QString&) {
        gCrLf = QStringLiteral("\r\n");
        const auto Q = QuoteXml;
        // The races of the class, in schedule order, each with one of its rows: every boat then
        // has one score under each race, an empty one where it has no result there.
        struct ClassRow
        {
            int row, boat, race;
        };
        std::vector<ClassRow> rows;
        // Keyed by race rank, so going through the map gives schedule order; the value is a row
        // from which the date and name are read.
        std::map<int, int> races;
        for (int r = 0; r < Rows(vCumulative); ++r) {
            if (ToLong(vCumulative(kCumClass, r)) != iClass)
                continue;
            rows.push_back({r, ToLong(vCumulative(kCumBoat, r)), ToLong(vCumulative(kCumRace, r))});
            // emplace keeps the first row seen for a race and ignores the later ones, which carry
            // the same date and name.
            races.emplace(rows.back().race, r);
        }
        QString xml;
        for (const auto& [place, r] : races)
            xml += "<Race Date=" + Q(FormatShortDate(ToDate(vCumulative(kCumRaceDate, r)))) +
                   " Name=" + Q(vCumulative(kCumRaceName, r)) + "/>" + gCrLf;
        // A boat's rows are together, in race order.
        for (size_t i = 0; i < rows.size();) {
            // Position and total are the same on the boat's rows, so the first one can speak for
            // them.
            const int first = rows[i].row;
            const int boat = rows[i].boat;
            xml += "<SeriesResult BoatName=" + Q(vCumulative(kCumBoatName, first)) +
                   " SailNo=" + Q(vCumulative(kCumSailNo, first)) +
                   " Position=" + Q(vCumulative(kCumPos, first)) +
                   " Points=" + Q(ShownTotal(vCumulative(kCumTotal, first))) + ">" + gCrLf;
            // Captures the index by reference, so it follows the loops below, and tests the bound
            // before it reads the row.
            const auto ofBoat = [&] { return i < rows.size() && rows[i].boat == boat; };
            for (const auto& race : races) {
                bool scored = false;
                // A loop rather than a single test: if a boat has two results in one race, both
                // are written and the index still gets past them.
                for (; ofBoat() && rows[i].race == race.first; ++i) {
                    xml += "<Score Pts=" + Q(vCumulative(kCumPoints, rows[i].row)) + "/>" + gCrLf;
                    scored = true;
                }
                if (!scored)
                    xml += "<Score Pts=" + Q(QString()) + "/>" + gCrLf;
            }
            // Passes over rows of the boat that matched no race in turn, as would happen if they
            // were out of race order. Without this the outer loop would start the same boat again
            // with what is left.
            while (ofBoat())
                ++i;
            xml += "</SeriesResult>" + gCrLf;
        }
        // Replaces the text instead of adding to it; ReportXML appends the fragment itself.
        sXML = xml;
    });
}

// Follows the pattern of ReportXML for the entry list, and likewise reads row 0 of vInfo without a
// test, so there must be a class row.
QString clResults::ReportEntriesXML(int iType, const QString& sLetter, const RecordTable& vInfo,
                                    const RecordTable& vEntries, QString& sXML)
{
    return Combine("ReportEntriesXML", [&](QString&) {
        gCrLf = QStringLiteral("\r\n");
        const auto Q = QuoteXml;
        const QDate raceDate = ToDate(vInfo(kInfoRaceDate, 0));
        sXML = "<?xml version=\"1.0\" ?>" + gCrLf;
        sXML +=
            "<RaceEntries Organisation=" + Q(vInfo(kInfoHeader, 0)) +
            " Series=" + Q(vInfo(kInfoSeriesTitle, 0)) +
            " SubSeries=" + Q(vInfo(kEntInfoSubName, 0)) + " Race=" + Q(vInfo(kInfoRaceName, 0)) +
            " RaceId=" + Q(vInfo(kEntInfoReference, 0)) + " Year=" + Q(Picture(raceDate, "yyyy")) +
            " ScheduleDate=" + Q(Picture(raceDate, "dd mmm yyyy")) +
            ReportAttributesXML(iType, sLetter);
        for (int i = 0; i < Rows(vInfo); ++i) {
            const QString className = ToText(vInfo(kInfoClassName, i));
            const int id = ToLong(vInfo(kInfoClass, i));
            sXML += "<ClassList Class=" + Q(className) +
                    " HandicapType=" + Q(vInfo(kEntInfoHandicapType, i)) + " ClassId=" + Q(id) +
                    " href=" + Q(ClassLinkName(className)) + " Title=" + Q(vInfo(kInfoTitle, i)) +
                    ">";
            // Entries are matched by class Id and keep the order of the table. A class without
            // entries still gets its ClassList element, only empty.
            for (int r = 0; r < Rows(vEntries); ++r) {
                if (ToLong(vEntries(kEntClass, r)) != id)
                    continue;
                sXML += "<Entry BoatName= " + Q(vEntries(kEntBoatName, r)) +
                        " BoatType=" + Q(vEntries(kEntModel, r)) +
                        " SailNo=" + Q(vEntries(kEntSailNo, r)) +
                        " FullSailNo=" + Q(vEntries(kEntFullSailNo, r)) +
                        " Entrant=" + Q(vEntries(kEntName, r)) +
                        " SeriesEntrant=" + Q(vEntries(kEntMarker, r)) +
                        " TCF=" + Q(Picture(vEntries(kEntTcf, r), "0.000")) +
                        " Draft=" + Q(Picture(vEntries(kEntDraft, r), "0.0")) +
                        " LOA=" + Q(Picture(vEntries(kEntLoa, r), "0.0")) + "/>" + gCrLf;
            }
            sXML += gCrLf + "</ClassList>" + gCrLf;
        }
        sXML += QLatin1String("<RaceFootNote></RaceFootNote></RaceEntries>");
    });
}

namespace {
// For HTML text and attributes. Unlike AppendEscaped it also replaces the apostrophe, which
// matters because ReportProblemsHTML puts its link in single quotes.
QString EscapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}
} // namespace

QString clResults::ReportStyleHTML()
{
    // The class CBS and the id idc are used by ReportProblemsHTML, so they must keep their names.
    // The rules stand inside an HTML comment, which keeps a browser without style support from
    // showing them as text.
    static const char* const lines[] = {
        "<STYLE TYPE='text/css'>",
        "<!--",
        "BODY, TD, TH {background-color: #F2EFEC;color: #003366;font-family: Verdana, Arial; "
        "font-size: 10pt; margin: 0pt;padding: 0px} ",
        "P {font-family:  Arial, Verdana; margin: 0pt; padding: 0px}",
        ".CHR {color: #003f72; font-family: Arial, Verdana, Sans-Serif;font-size: 10pt; "
        "margin: 0pt; padding: 1pt}",
        ".CBR {color: #003f72; font-family: Arial, Verdana, Sans-Serif; font-size: 9pt; "
        "margin: 0pt; padding-left: 1pt}",
        ".CBS {background-color: #F2EFEC; color: #003366; font-size: 10pt; padding: 1pt; "
        "padding-right: 0pt; padding-top: 2pt}",
        ".LinkStyleSans {TEXT-ALIGN: center; COLOR: blue; TEXT-DECORATION: none; "
        "FONT-WEIGHT: bold}",
        ".vsmall {FONT-SIZE: 6pt; PADDING: 0pt; MARGIN: 0px; COLOR: #f2efec}",
        ".ClassCell {PADDING-RIGHT: 0pt; PADDING-LEFT: 1pt; PADDING-BOTTOM: 0pt; "
        "PADDING-TOP: 0pt; MARGIN: 0pt; FONT-FAMILY: Arial, Verdana; FONT-SIZE: 10pt}",
        "SELECT {FONT-SIZE: 10pt}",
        "#idr {TEXT-ALIGN: right} #idl {TEXT-ALIGN: left} #idf {TEXT-ALIGN: justify} "
        "#idc {TEXT-ALIGN: center}",
        "--></STYLE>",
    };
    QStringList text;
    for (const char* line : lines)
        text << QLatin1String(line);
    // Joined with the shared line end, which is not set here but taken as the XML methods left it.
    return text.join(gCrLf);
}

// Builds a page that names each problem boat and ends with a link to the results file FN. The
// title is taken from row 0 of vInfo, which must exist.
QString clResults::ReportProblemsHTML(const QString& FN, const RecordTable& vInfo,
                                      const RecordTable& vProblems, QString& HTML)
{
    return Combine("ReportProblemsHTML", [&](QString&) {
        QString page = "<HEAD>" + gCrLf +
                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">" +
                       gCrLf + "<TITLE>" + EscapeHtml(ToText(vInfo(kInfoSeriesTitle, 0))) +
                       "&nbsp;" + EscapeHtml(ToText(vInfo(kInfoRaceName, 0))) + "</TITLE>" + gCrLf +
                       ReportStyleHTML() + gCrLf + "</HEAD>" + gCrLf +
                       "<BODY><P CLASS=CBS ID=idc>&nbsp;</P>" + gCrLf +
                       "<B>SAILTALLY PROBLEM REPORT</B><P>&nbsp;</P>" + gCrLf;
        for (int r = 0; r < Rows(vProblems); ++r) {
            const QString boat = EscapeHtml(ToText(vProblems(1, r)));
            // A zero in column 5 marks a boat without a class and is tested first, so its handicap
            // count is not mentioned. Otherwise a count of 2 for type "Club" reads "has 2 active
            // Club handicaps on" and the date.
            if (ToDouble(vProblems(5, r)) == 0)
                page += "<P>" + boat + " is not entered in a specific class</P>";
            else
                page += "<P>" + boat + " has " + ToText(vProblems(2, r)) + " active " +
                        EscapeHtml(ToText(vProblems(3, r))) + " handicaps on " +
                        FormatShortDate(ToDate(vProblems(4, r))) + "</P>" + gCrLf;
        }
        // Full encoding turns spaces and non-ASCII letters of the path into percent codes. The
        // result is escaped once more below, because an ampersand or apostrophe may remain in a
        // URL.
        const QString link = QUrl::fromLocalFile(FN).toString(QUrl::FullyEncoded);
        page += "<P>&nbsp;</P><P><A HREF='" + EscapeHtml(link) +
                "'>View results</A></P></DIV></BODY></HTML>" + gCrLf;
        // Handed over only when complete, so a failure on the way leaves the caller's text as it
        // was.
        HTML = page;
    });
}
