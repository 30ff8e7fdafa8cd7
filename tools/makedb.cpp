// Build step: gives the program folder its data file, never replacing one that exists.
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#include "DataFileCreation.h"
#include "EngineError.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sailtally_makedb DATAFILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (QFileInfo::exists(path))
        return 0;
    try {
        CreateDataFile(path);
    } catch (const EngineError& e) {
        std::fprintf(stderr, "sailtally_makedb: %s\n", qPrintable(e.description));
        return 1;
    }
    std::printf("Created %s\n", qPrintable(path));
    return 0;
}
