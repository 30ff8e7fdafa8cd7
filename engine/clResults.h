// The results engine: the one class through which the windows read and write the data file,
// score races and series, and write reports. Every operation returns a message text (empty on
// success, Common.h) and hands its results back through its reference arguments; a writing
// operation changes them only once its work is stored, so a failed save leaves them as passed.
#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <tuple>

#include "Common.h"
#include "Connection.h"
#include "RecordTable.h"
#include "ReportDefinitions.h"

class clResults
{
public:
    clResults() = default;
    clResults(const clResults&) = delete;
    clResults& operator=(const clResults&) = delete;

    // The connection to the data file; opened by the first data operation, closed by the
    // main window when the program ends.
    Connection cn;

    // ---- Connection and settings -------------------------------------------------------
    QString GetSetting(const QString& sSetting, QString& sValue);
    QString PutSetting(const QString& sSetting, const QString& sValue);
    QString PutOptions(const QString& sHeading, const QString& sComment, const QString& Footnote,
                       int HCId, const QString& sHC);

    // ---- Result rows and class starts ----------------------------------------------------
    QString GetStatus(RecordTable& vRecords);
    // Finds a boat among the entrants of a race: all digits the sail number, some digits the
    // full sail number, no digit the first letters of the boat's name.
    QString GetBoatInRace(int iSchedule, const QString& sSailNo, RecordTable& vRecords);
    QString GetResult(int iSchedule, int iBoat, RecordTable& vRecords);
    // sTime is hhmmss or empty, sDate the finish day as the results window shows it.
    QString PutResult(int iSchedule, int iEntrant, const QString& sTime, const QString& sDate,
                      int iStatus, const QString& sMins, const QString& sPercent,
                      const QString& sPlaces, const QString& sNotes);
    // The class starts of a race, adding the missing ones first.
    QString GetStartTimes(int iSeries, int iRace, RecordTable& vRecords);
    QString GetStartTimeForEntrant(int Schedule, int Entrant, RecordTable& vRecords);
    // StartTime is a date-time, or null for a class that has not started.
    QString PutStartTime(int Id, const QVariant& StartTime, const QString& sComments,
                         const QString& sFootNote);
    // Id is a boat on entry and its entrant in the series on return (0 when not entered).
    QString CheckResults(int SeriesId, int& Id, bool& Found);

    // ---- Scoring and discard systems -----------------------------------------------------
    QString GetScoring(RecordTable& vRecords);
    QString GetDiscards(RecordTable& vRecords);
    QString GetScoringDetail(int Id, RecordTable& vRecords);
    QString GetDiscardDetail(int Id, RecordTable& vRecords);
    QString GetSeriesUsingScoring(int Id, RecordTable& vRecords);
    QString GetSeriesUsingDiscard(int Id, RecordTable& vRecords);
    // Saves a scoring system and then a discard system. Points(0..6) are the points of places
    // 1 to 7; (7, 8, 9) the values of statuses 4, 5, 7, 8 / 1, 3, 6 / 2, and (10, 11, 12)
    // their minimums. Scoring[0][i] and Scoring[1][i] are the races run and the discards of
    // line i of the discard grid.
    QString PutScoring(int ScoringId, const QString& sScoring, int DiscardsId,
                       const QString& sDiscards, int Base, int BaseDSQ, int BaseDNC,
                       const std::array<QVariant, 13>& Points,
                       const std::array<std::array<QString, 5>, 2>& Scoring);
    QString RemoveScoring(const QVariant& Id);
    QString RemoveDiscardSystem(const QVariant& Id);

    // ---- Navigation ----------------------------------------------------------------------
    // The lists of the main window's selectors. A query that finds nothing leaves vRecords
    // as passed; the GetCurrent operations add the stored last choice.
    QString GetYears(RecordTable& vRecords);
    QString GetSeries(RecordTable& vRecords, const QString& SeriesYear);
    QString GetSchedule(RecordTable& vRecords, int SeriesId);
    QString GetCurrentYear(RecordTable& vRecords, QString& Id);
    QString GetCurrentSeries(RecordTable& vRecords, int& Id, const QString& SeriesYear);
    QString GetCurrentSchedule(RecordTable& vRecords, int iSeriesId, int& Id);

    // ---- Series, classes and races -------------------------------------------------------
    // A series that is not there is a "C-" text; a class or race that is not there, or a
    // series without classes, leaves vRecords as passed.
    QString GetSeriesDetails(const QVariant& Id, RecordTable& vRecords);
    QString GetClassSplits(RecordTable& vRecords, const QVariant& Id);
    QString GetClassDetails(int Id, RecordTable& vRecords);
    QString GetRaceDetails(int Id, RecordTable& vRecords);
    // Id 0 adds a row; another Id that names no row fails and stores nothing. The series and
    // race saves hand back the row's Id; the class save does not.
    QString PutSeriesDetails(int& Id, const QString& sTitle, const QString& SubTitle, int Scoring,
                             const QString& Discards);
    QString PutClassDetails(int Id, int iSeries, const QString& sTitle, const QString& sValue,
                            int iType);
    QString PutScheduleDetails(QVariant& Id, const QVariant& iSeries, const QVariant& tTitle,
                               const QVariant& tDate, const QVariant& cSubseries,
                               const QVariant& tRaceRef);
    // A class or race in which a boat is entered is not removed ("E-" text).
    QString RemoveClass(const QVariant& Id);
    QString RemoveSchedule(const QVariant& Id);
    QString RemoveSeries(const QVariant& Id);

    // ---- Entries -------------------------------------------------------------------------
    // The entrants of a race and the boats entered in a series; the empty value when none.
    QString GetEntriesForRace(int Id, RecordTable& vRecords);
    QString GetEntries(int Id, RecordTable& vRecords);
    // The entry of boat Id in series iSeries. For a boat not entered, iEnteredBy becomes its
    // owner and tDate today, the rest keeping the caller's values; tDate is in the user's short
    // date form, which PutEntryDetails reads back. vRaces holds
    // one row (race, handicap valid on its date) per valid handicap, or (race, "  **") when
    // none is; a table of no rows when the entry sails no race.
    QString GetEntryDetails(int Id, int iSeries, int& iEnteredBy, int& iClass, QString& tDate,
                            int& iSeriesEntry, QString& ListAs, RecordTable& vRaces);
    // Adds or updates the entry and makes its races those named by the slots of vRaces (race
    // Ids; empty slots, 0 and negative values name none). On success the slots of races that
    // were already entered hold 0.
    QString PutEntryDetails(int Id, int iSeries, int iEnteredBy, int iClass, const QString& tDate,
                            int iSeriesEntry, const QString& ListAs, QVariantList& vRaces);
    // The classes a boat can be entered in: "I-There are no classes in this series" when none.
    QString GetEntryClasses(int Id, RecordTable& vRecords);
    // Removes the entry with its results and its race list.
    QString RemoveEntrant(const QVariant& Id);

    // ---- People --------------------------------------------------------------------------
    // Reads that find nothing leave vRecords as passed, except GetPersonDetails (a "C-" text)
    // and the two searches (one empty cell).
    QString GetPeople(RecordTable& vRecords);
    QString GetPersonDetails(int Id, RecordTable& vRecords);
    QString FindName(const QString& Forename, const QString& Surname, RecordTable& vRecords);
    QString FindPerson(const QString& sPerson, RecordTable& vRecords);
    QString GetSeriesForPerson(int Id, RecordTable& vRecords);
    QString GetBoatsOwned(int Id, RecordTable& vRecords);
    // Id 0 adds a person; Id then holds the person's key.
    QString PutPersonalDetails(int& Id, const QString& sTitle, const QString& sForename,
                               const QString& sSurname, const QString& sAddr1,
                               const QString& sAddr2, const QString& sCity,
                               const QString& sPostcode, const QString& sCountry,
                               const QString& sEvening, const QString& sFax, const QString& sDay,
                               const QString& sMobile, bool bMember, const QString& sEmail);
    QString RemovePerson(const QVariant& Id);

    // ---- Boats and models ----------------------------------------------------------------
    // Reads that find nothing leave vRecords as passed, except GetModels, GetModelDetails and
    // GetBoatDetails (a "C-" text) and FindBoat (one empty cell).
    QString GetBoats(RecordTable& vRecords);
    QString GetModels(RecordTable& vRecords);
    QString GetModelDetails(int Id, RecordTable& vRecords);
    QString GetBoatDetails(int Id, RecordTable& vRecords);
    QString GetSeriesForBoat(int Id, RecordTable& vRecords);
    QString GetBoatsOfModel(int Id, RecordTable& vRecords);
    QString FindBoat(const QString& SailNo, RecordTable& vRecords);
    // Id 0 adds a boat; Id then holds the boat's key.
    QString PutBoatDetails(int& Id, const QString& sName, const QString& sSailNo, int iModel,
                           int iOwner);
    // Id -1 adds a model; Id then holds the model's key.
    QString PutModelDetails(int& Id, const QString& sModel, double dLOA, double dDraft);
    QString RemoveBoat(const QVariant& Id);
    QString RemoveModel(const QVariant& Id);

    // ---- Handicaps and handicap types ----------------------------------------------------
    // The action number Id: above 0 edits that handicap, 0 makes a new one, below 0 revises
    // handicap -Id (a new row from the start date; the old one expires the day before).
    // GetHandicapDetail gives the row, or the template of a new or revised handicap: its dates
    // today and 31 December as texts in the user's short date form.
    QString GetHandicapDetail(int Id, RecordTable& vRecords);
    // The reads below leave vRecords as passed when nothing is found.
    QString GetHandicaps(int Id, RecordTable& vRecords);
    QString GetHandicapTypes(RecordTable& vRecords);
    QString GetBoatsUsingHandicap(int Id, RecordTable& vRecords);
    QString GetSeriesUsingHandicap(int Id, RecordTable& vRecords);
    QString GetClassesUsingHandicap(int Id, RecordTable& vRecords);
    QString PutHandicapDetails(int Id, int iBoat, short iType, const QString& sValue,
                               const QString& sStart, const QString& sExpire);
    QString RemoveHandicapType(const QVariant& Id);

    // ---- Scoring: result times, race points, series points -------------------------------
    // The computing steps of a results report, run in this order by the report run; each
    // commits on its own, so what one stored stays stored when a later step fails.
    //
    // For race Id: lists the boats whose handicap on the race date is missing or ambiguous
    // (vProblems: boat Id, boat name, number of valid handicaps, handicap type, race date, class
    // marker; one empty row when there is no problem), gives a DNC result to every entrant of
    // the series without a result in a race up to this one, and stores the race's TCFs, elapsed
    // and corrected times. In an earlier race that holds finishes never timed (its report never
    // ran, or a finish came late, even into a result timed without one) the results without
    // times are timed too, its problems not listed; results timed from their finish keep their
    // times.
    QString ComputeResultTimes(int Id, RecordTable& vProblems);
    // Rescores every race up to race Id, class start by class start, for the entrants that the
    // report filter iType keeps. Returns an "I-" text, after storing every point, when a redress
    // cannot be given.
    QString ComputePoints(int Id, int iType);
    // The points of finishing place lPlace moved by lPenalty places (negative for redress), from
    // the scoring rows vPoints (place rows first). Redress beyond first place is not given:
    // lPenalty becomes 0 and sMessage says why.
    static double GetPlacePoints(const RecordTable& vPoints, int lPlace, int& lPenalty,
                                 QString& sMessage);
    // The report filters as conditions to append to a query's WHERE clause: the entrant types
    // that filter value iType keeps, and (over the races up to a race, alias S1) the races.
    static QString GetEntrantTypeFilter(int iType);
    static QString GetSubSeriesFilter(int iType);
    // Marks each entrant's discarded results (points stored negative) and stores its series total
    // in Entrant.SeriesPoints. vDiscards gets one row per class that has a start in the races up
    // to race Id: (0) the class's number of discards, (1) the class's Id.
    QString ComputeSeriesPoints(int Id, int iType, RecordTable& vDiscards);

    // ---- Result tables -------------------------------------------------------------------
    // The tables a results report is written from; positions are computed here, never stored.
    //
    // For race Id: vInfo, one row per class with results and a start in the race:
    //   0 Entrant.Class, 1 Entrants, 2 Starters, 3 Series.Title, 4 Series.SubseriesTitle,
    //   5 Schedule.RaceName, 6 Schedule.RaceDate, 7 Started (start time or null), 8 ClassName,
    //   9 Header (row 0: the setting), 10 Comment (row 0: the setting), 11 Start.TopNote,
    //   12 Start.Footnote, 13 SeriesId, 14 Schedule.Reference, 15 CumulativeTitle ("")
    // and vSailtally, one row per result of the entrants that filter EntrantType keeps:
    //   0 Start.Id, 1 Entrant.Class, 2 BoatName, 3 FullSailNo, 4 Owner, 5 Results.Handicap,
    //   6 Finished (date-time or "-"), 7 Elapsed and 8 Corrected ("h:mm:ss" or "-"),
    //   9 Results.Points, 10 Status (status code, "" for a finisher), 11 Pos, 12 Notes,
    //   13 PenaltyMins, 14 PenaltyPercent, 15 PenaltyPoints, 16 BoatType.Model, 17 Entrant.Boat
    QString GetSailtally(int Id, int EntrantType, RecordTable& vInfo, RecordTable& vSailtally);
    // The series standings up to race Id, one row per result of a started class start:
    //   0 Class.Id, 1 ClassName, 2 Boat.Id, 3 BoatName, 4 FullSailNo, 5 race date, 6 race name,
    //   7 Points (a number, or a discard as its absolute value and "*"), 8 the series total (the
    //   sum of the boat's counted results), 9 Pos (the boat's position in its class), 10 the
    //   race's place in the schedule among the races up to race Id (0 the first)
    QString GetCumulativeResults(int Id, int iType, RecordTable& vSailtally);

    // ---- Reports -------------------------------------------------------------------------
    // Reads "Sailtally.ini" into Reports, once per run (ReportDefinitions.h).
    QString GetInitialisationInfo();
    // Runs action Action of report ReportNr (0 to 5) for the race iSchedule: computes what a
    // results report needs, writes the report into the year folder of the report folder (or
    // hands it to the action's output component) and names in ReportFile the file to show.
    QString CreateReport(int ReportNr, int Action, int ViewMode, int iSchedule,
                         QString& ReportFile);
    // Transforms a report document through the stylesheet file sStyleSheet (a full path).
    QString XMLTransform(const QString& sXML, const QString& sStyleSheet, QString& sOutput);

    // The results document (root Sailtally) from the tables of GetSailtally,
    // GetCumulativeResults and ComputeSeriesPoints. ReportSailtally sets the class titles in
    // vInfo, then calls ReportXML. A result of a boat on the problem list vProblems of
    // ComputeResultTimes with no valid handicap or several carries their number.
    QString ReportSailtally(int iType, const QString& sLetter, int ViewMode, RecordTable& vInfo,
                            const RecordTable& vProblems, const RecordTable& vSailtally,
                            const RecordTable& vCumulative, const RecordTable& vDiscards,
                            QString& sXML);
    QString ReportXML(int iType, const QString& sLetter, int ViewMode, const RecordTable& vInfo,
                      const RecordTable& vProblems, const RecordTable& vSailtally,
                      const RecordTable& vCumulative, QString& sXML);
    // The race list and standings of one class.
    QString ReportSeriesXML(int iClass, const RecordTable& vCumulative, QString& sXML);

    // The entry-list document (root RaceEntries) of a race; vInfo gets the class rows.
    QString ReportEntries(int iSchedule, int iType, RecordTable& vInfo, const QString& sLetter,
                          QString& sXML);
    QString ReportEntriesXML(int iType, const QString& sLetter, const RecordTable& vInfo,
                             const RecordTable& vEntries, QString& sXML);

    // The page listing boats without a single valid handicap, linking to the report FN.
    QString ReportProblemsHTML(const QString& FN, const RecordTable& vInfo,
                               const RecordTable& vProblems, QString& HTML);
    static QString ReportStyleHTML();

    // Appends a penalty ("+2min", "+2.5min", " -1pl") to a result's notes.
    static void AddPenaltyText(const QVariant& value, const QString& sUnit, QString& sNotes);
    // The report date, time, type and entrants attributes that end a document's root tag.
    static QString ReportAttributesXML(int iType, const QString& sLetter);
    // A value as a double-quoted attribute value.
    static QString QuoteXml(const QVariant& value);

private:
    QString ConnectDb();
    // The removals show a failure to open the data file at once as well as returning it.
    QString ConnectOrShow();
    QString SetLastModified();
    // Stores the TCFs, elapsed and corrected times of one race's results, inside the calling
    // operation's transaction: of all of them, or of those that have no elapsed time yet.
    enum class TimedResults
    {
        All,
        WithoutTimes
    };
    void StoreRaceTimes(int race, TimedResults which);

    // The frame of every operation: the body gets the message text, which starts empty, and
    // runs its steps while it stays empty; an EngineError abandons the rest. The result is
    // ErrorText of the message and the operation's name. Read and Write open the connection
    // first; Write also runs the body in one transaction, committed unless the result is a
    // "C-" text; a commit that fails makes its failure the result, whatever the body's message.
    // Combine is for operations that only call others. (OperationFrame.h)
    //
    // A writing operation's out-arguments go to Write as std::tie(...): the body gets copies of
    // them after the message text, each parameter named as the argument it copies so that the
    // caller's variable is out of the body's reach, and Write assigns them back only after the
    // commit. A failure or a refused commit leaves them as they were when Write began. Inside
    // another operation's transaction the commit is the outer one's, so an operation run there
    // hands back to the outer body's copies, which reach the outer caller only after the real
    // commit.
    template <class Body> QString Read(const char* sWhere, Body&& body);
    template <class Body> QString Write(const char* sWhere, Body&& body);
    template <class... Out, class Body>
    QString Write(const char* sWhere, std::tuple<Out&...> out, Body&& body);
    template <class Body> QString Combine(const char* sWhere, Body&& body);

    bool IsConnected = false;

    // ---- People and boats (private) ---------------------------------------------------
    // One row per series title in which `entrantColumn` of an entry is `id`, a series without
    // races included: (earliest race date, empty while none, title), latest first.
    RecordTable SeriesEntered(const char* entrantColumn, int id);
};
