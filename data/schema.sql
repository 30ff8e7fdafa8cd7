-- Sailtally data file: 18 tables and the rows a new data file comes with.
-- Dates are stored as 'YYYY-MM-DD', date-times as 'YYYY-MM-DD HH:MM:SS', yes/no as -1 and 0.
-- The declared types DATE, DATETIME and YESNO tell the engine how to read a cell back.
-- No column defaults: a value never written stays Null.

CREATE TABLE People (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Title TEXT, Firstname TEXT, Lastname TEXT,
    Address1 TEXT, Address2 TEXT, City TEXT, Postcode TEXT, Country TEXT,
    TelNo TEXT, FaxNo TEXT, DayTelNo TEXT, MobileNo TEXT, EmailAddress TEXT,
    ClubMember YESNO
);

CREATE TABLE BoatType (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Model TEXT, LOA DOUBLE, Draft DOUBLE
);

CREATE TABLE Boat (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    BoatName TEXT, BoatType INTEGER, FullSailNo TEXT, SailNo INTEGER, Owner INTEGER
);

CREATE TABLE HandicapType (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT
);

CREATE TABLE Handicap (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Boat INTEGER, HandicapType SMALLINT, Handicap DOUBLE,
    EffectiveFrom DATE, Expires DATE, ModifyDate DATETIME
);

CREATE TABLE Scoring (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT
);

CREATE TABLE Points (
    Scoring INTEGER, Place SMALLINT, Status SMALLINT, Base SMALLINT,
    Value DOUBLE, MinValue DOUBLE
);

CREATE TABLE DiscardSystem (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Description TEXT
);

CREATE TABLE Discards (
    DiscardSystem INTEGER, RacesRun DOUBLE, Discards DOUBLE
);

CREATE TABLE Series (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Title TEXT, SubseriesTitle TEXT, Scoring INTEGER, Discards INTEGER
);

CREATE TABLE Class (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Series INTEGER, ClassName TEXT, HandicapType SMALLINT, MinTCF DOUBLE
);

CREATE TABLE Schedule (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Series INTEGER, RaceName TEXT, RaceDate DATE, InSubSeries YESNO, Reference TEXT
);

CREATE TABLE Start (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Schedule INTEGER, Class INTEGER, StartTime DATETIME, TopNote TEXT, Footnote TEXT
);

CREATE TABLE Entrant (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Series INTEGER, Boat INTEGER, Class INTEGER, Entrant INTEGER, EntrantType SMALLINT,
    EntryDate DATE, NameOnResults TEXT, SeriesPoints DOUBLE
);

CREATE TABLE EntryList (
    Entrant INTEGER, Schedule INTEGER
);

CREATE TABLE Results (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Schedule INTEGER, Entrant INTEGER, FinishTime DATETIME, Status INTEGER,
    PenaltyMins DOUBLE, PenaltyPercent DOUBLE, PenaltyPoints DOUBLE, Notes TEXT,
    Handicap DOUBLE, ElapsedTime DOUBLE, CorrectedTime DOUBLE, Points DOUBLE
);

CREATE TABLE Status (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Code TEXT, Description TEXT
);

CREATE TABLE Settings (
    Parameter TEXT, Value TEXT
);

CREATE INDEX ixHandicapBoat ON Handicap (Boat);
CREATE INDEX ixClassSeries ON Class (Series);
CREATE INDEX ixScheduleSeries ON Schedule (Series);
CREATE INDEX ixStartSchedule ON Start (Schedule, Class);
CREATE INDEX ixEntrantSeries ON Entrant (Series, Boat);
CREATE INDEX ixEntryListEntrant ON EntryList (Entrant, Schedule);
CREATE INDEX ixEntryListSchedule ON EntryList (Schedule);
CREATE INDEX ixResultsSchedule ON Results (Schedule, Entrant);
CREATE INDEX ixResultsEntrant ON Results (Entrant);
CREATE INDEX ixPointsScoring ON Points (Scoring);
CREATE INDEX ixDiscardsSystem ON Discards (DiscardSystem);

-- Status ids are fixed by the program; sorted by code, DNC is second and the finished code eighth.
INSERT INTO Status (Id, Code, Description) VALUES
    (1, 'BFD', 'Black flag disqualification'),
    (2, 'DNC', 'Did not compete'),
    (3, 'DNE', 'Disqualification not excludable'),
    (4, 'DNF', 'Did not finish'),
    (5, 'DNS', 'Did not start'),
    (6, 'DSQ', 'Disqualified'),
    (7, 'OCS', 'On course side at the start'),
    (9, 'OK', 'Finished'),
    (8, 'RAF', 'Retired after finishing');

INSERT INTO Settings (Parameter, Value) VALUES ('Version', '1');

INSERT INTO HandicapType (Id, Description) VALUES (1, 'Club TCF');

-- A low-point scoring system: places 1 to 7 worth 1 to 7; DNF, DNS, OCS and RAF worth
-- starters + 1; BFD, DNE, DSQ and DNC worth entrants + 1.
INSERT INTO Scoring (Id, Description) VALUES (1, 'Low point');
INSERT INTO Points (Scoring, Place, Status, Base, Value, MinValue) VALUES
    (1, NULL, 1, 0, 1, 0),
    (1, NULL, 2, 0, 1, 0),
    (1, NULL, 3, 0, 1, 0),
    (1, NULL, 4, 1, 1, 0),
    (1, NULL, 5, 1, 1, 0),
    (1, NULL, 6, 0, 1, 0),
    (1, NULL, 7, 1, 1, 0),
    (1, NULL, 8, 1, 1, 0),
    (1, 1, 9, NULL, 1, NULL),
    (1, 2, 9, NULL, 2, NULL),
    (1, 3, 9, NULL, 3, NULL),
    (1, 4, 9, NULL, 4, NULL),
    (1, 5, 9, NULL, 5, NULL),
    (1, 6, 9, NULL, 6, NULL),
    (1, 7, 9, NULL, 7, NULL);

-- One discard from 4 races run, two from 8.
INSERT INTO DiscardSystem (Id, Description) VALUES (1, 'Standard');
INSERT INTO Discards (DiscardSystem, RacesRun, Discards) VALUES
    (1, 4, 1), (1, 8, 2), (1, NULL, NULL), (1, NULL, NULL), (1, NULL, NULL);
