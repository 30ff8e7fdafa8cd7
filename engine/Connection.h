// The engine's one connection to the data file. Only the name of the Qt SQL connection is kept
// here, so that no database type reaches the headers the windows see.
#pragma once

#include <QString>

class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the data file for reading and writing (read only when the file is write-protected).
    // A file that does not exist is never created. Throws EngineError on failure.
    void Open(const QString& file);
    // Closes the connection; harmless when it was never opened.
    void Close();
    bool IsOpen() const;
    const QString& Name() const { return m_name; }

    // Transaction depth; only the outermost level talks to SQLite.
    int depth = 0;

private:
    QString m_name;
};
