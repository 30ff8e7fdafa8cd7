// People: the club's boat owners and entrants.
#include "Formats.h"
#include "OperationFrame.h"

// Lists, finds, saves and deletes people. Each method hands its SQL as a lambda to Read or Write
// under its own name and returns the message that comes back; rows travel through the vRecords
// argument. The Id column of the list or of the two name lookups is the key that the other methods
// take, and an Id of 0 marks a person not yet stored. An unknown Id ends in ThrowNoCurrentRecord
// when details are read or updated.
QString clResults::GetPeople(RecordTable& vRecords)
{
    return Read("GetPeople", [&](QString&) {
        // Joining with || gives null as soon as one side is null, so both names are replaced by
        // empty text first: a person with only the surname Hill is listed as "Hill, " rather than
        // as an empty cell.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Id, ifnull(Lastname, '') || ', ' || ifnull(Firstname, '') AS Person, City,
                   Postcode
            FROM People
            ORDER BY Lastname COLLATE UNOCASE, Firstname COLLATE UNOCASE)")));
    });
}

QString clResults::GetPersonDetails(int Id, RecordTable& vRecords)
{
    return Read("GetPersonDetails", [&](QString&) {
        RecordTable rows = Select(cn, QStringLiteral(R"(
            SELECT Title, Firstname, Lastname, Address1, Address2, City, Postcode, Country, TelNo,
                   FaxNo, DayTelNo, MobileNo, ClubMember, EmailAddress
            FROM People WHERE Id = ?)"),
                                  {Id});
        // An unknown Id is an error here, not an empty result. The throw comes before the
        // assignment, so the lambda leaves vRecords untouched.
        if (rows.Rows() == 0)
            ThrowNoCurrentRecord();
        vRecords = std::move(rows);
    });
}

QString clResults::FindName(const QString& Forename, const QString& Surname, RecordTable& vRecords)
{
    // The caller tests row 0 for an Id above 0: nothing found is one empty cell.
    vRecords = RecordTable(1, 1);
    return Read("FindName", [&](QString&) {
        // Both names pass through StoredText, as they do in PutPersonalDetails, so stored and
        // sought text are compared in the same form.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Id FROM People
            WHERE Firstname = ? COLLATE UNOCASE AND Lastname = ? COLLATE UNOCASE)"),
                                  {StoredText(Forename), StoredText(Surname)}));
    });
}

QString clResults::FindPerson(const QString& sPerson, RecordTable& vRecords)
{
    vRecords = RecordTable(1, 1);
    return Read("FindPerson", [&](QString&) {
        // Several people can match, and the sort decides which of them stands in row 0.
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT Id FROM People WHERE uprefix(Lastname, ?)
            ORDER BY Lastname COLLATE UNOCASE)"),
                                  {StoredText(sPerson)}));
    });
}

QString clResults::GetSeriesForPerson(int Id, RecordTable& vRecords)
{
    return Read("GetSeriesForPerson",
                [&](QString&) { KeepRows(vRecords, SeriesEntered("Entrant", Id)); });
}

QString clResults::GetBoatsOwned(int Id, RecordTable& vRecords)
{
    return Read("GetBoatsOwned", [&](QString&) {
        KeepRows(vRecords, Select(cn, QStringLiteral(R"(
            SELECT BoatName, FullSailNo FROM Boat WHERE Owner = ?
            ORDER BY BoatName COLLATE UNOCASE, FullSailNo COLLATE UNOCASE)"),
                                  {Id}));
    });
}

QString clResults::PutPersonalDetails(int& Id, const QString& sTitle, const QString& sForename,
                                      const QString& sSurname, const QString& sAddr1,
                                      const QString& sAddr2, const QString& sCity,
                                      const QString& sPostcode, const QString& sCountry,
                                      const QString& sEvening, const QString& sFax,
                                      const QString& sDay, const QString& sMobile, bool bMember,
                                      const QString& sEmail)
{
    return Write("PutPersonalDetails", std::tie(Id), [&](QString& sMsg, auto& Id) {
        // The order must follow both column lists below: twelve texts, then ClubMember as value 13
        // and EmailAddress as 14. Only the update appends value 15, the Id for its WHERE clause.
        std::vector<QVariant> values;
        for (const QString* text : {&sTitle, &sForename, &sSurname, &sAddr1, &sAddr2, &sCity,
                                    &sPostcode, &sCountry, &sEvening, &sFax, &sDay, &sMobile})
            values.push_back(StoredText(*text));
        values.push_back(bMember);
        values.push_back(StoredText(sEmail));
        if (Id == 0) {
            Id = SqlQuery(cn, QStringLiteral(R"(
                INSERT INTO People (Title, Firstname, Lastname, Address1, Address2, City,
                    Postcode, Country, TelNo, FaxNo, DayTelNo, MobileNo, ClubMember, EmailAddress)
                VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"))
                     .Exec(values)
                     .LastInsertId();
        } else {
            values.push_back(Id);
            SqlQuery update(cn, QStringLiteral(R"(
                UPDATE People SET Title = ?, Firstname = ?, Lastname = ?, Address1 = ?,
                    Address2 = ?, City = ?, Postcode = ?, Country = ?, TelNo = ?, FaxNo = ?,
                    DayTelNo = ?, MobileNo = ?, ClubMember = ?, EmailAddress = ?
                WHERE Id = ?)"));
            // An UPDATE that matches no row is no SQL error; only the row count shows that the
            // person is gone.
            if (update.Exec(values).RowsAffected() == 0)
                ThrowNoCurrentRecord();
        }
        sMsg = SetLastModified();
    });
}

QString clResults::RemovePerson(const QVariant& Id)
{
    // The connection comes first, and its message ends the method before Write starts.
    if (QString sMsg = ConnectOrShow(); !sMsg.isEmpty())
        return sMsg;
    return Write("RemovePerson", [&](QString&) {
        Execute(cn, QStringLiteral("DELETE FROM People WHERE Id = ?"), {ToLong(Id)});
    });
}
