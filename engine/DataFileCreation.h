// Creation of a new data file from the schema, with the rows every data file comes with.
#pragma once

#include <QString>

// Creates the data file at `path` (and its folder). Refuses to touch an existing file.
// The file appears whole or not at all. Throws EngineError on failure.
void CreateDataFile(const QString& path);
