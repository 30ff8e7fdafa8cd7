/*
 * Builds a new data file by running the schema on a temporary file beside the target and renaming
 * it once complete. If SQLite or the rename fails, the temporary file is removed and an error
 * thrown, so a half-built file does not appear under the final name.
 */
#include "DataFileCreation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include "EngineError.h"
#include "SchemaSql.h"

void CreateDataFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        ThrowFileError(ErrorNumber::FileAlreadyOpen, "The file '" + path + "' already exists.");
    if (!QDir().mkpath(info.absolutePath()))
        ThrowFileError(ErrorNumber::PathNotFound, "Path not found: " + info.absolutePath());

    // Build the file under a temporary name, then move it into place.
    const QString partial = path + ".partial";
    // A leftover of an interrupted run would otherwise be opened and built upon.
    QFile::remove(partial);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(partial).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, kSchemaSql, nullptr, nullptr, &error);
    // Copied before the close, because the text of sqlite3_errmsg belongs to the connection.
    const QString message = error != nullptr ? QString::fromUtf8(error)
                            : db != nullptr  ? QString::fromUtf8(sqlite3_errmsg(db))
                                             : QStringLiteral("The data file could not be created");
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        throw EngineError(rc, kDatabaseSource, message);
    }
    // QFile::rename does not overwrite: a file that appeared at the path meanwhile is kept and the
    // call fails.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        ThrowFileError(ErrorNumber::PathFileAccess, "Path/File access error: " + path);
    }
}
