/*
 * Hands a finished report to an external program instead of saving it. Create turns an identifier
 * into the path of an existing executable, and Process writes both texts to temporary files, runs
 * the program on them and judges it by how it ends. The temporary folder goes when Process
 * returns, so the program has its input files only while it runs.
 */
#include "OutputComponent.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "Common.h"

namespace {
constexpr int kProcessTimeoutMs = 120 * 1000;

bool WriteWhole(const QString& path, const QString& text)
{
    QFile file(path);
    // The flush brings out a write error, such as a full disk, that buffering would hide until the
    // file closes.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) >= 0 && file.flush();
}
} // namespace

std::optional<OutputComponent> OutputComponent::Create(const QString& identifier)
{
    // Two dots are refused anywhere, so "a..b" names no component either.
    if (identifier.isEmpty() || identifier.contains(QLatin1Char('/')) ||
        identifier.contains(QLatin1Char('\\')) || identifier == QLatin1String(".") ||
        identifier.contains(QLatin1String("..")))
        return std::nullopt;
    const QFileInfo program(ProgramFolder() + "/Components/" + identifier);
    if (!program.isFile() || !program.isExecutable())
        return std::nullopt;
    return OutputComponent(program.absoluteFilePath());
}

bool OutputComponent::Process(const QString& xml, const QString& text,
                              const QString& outputFile) const
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString xmlFile = folder.filePath(QStringLiteral("report.xml"));
    const QString textFile = folder.filePath(QStringLiteral("output.txt"));
    if (!WriteWhole(xmlFile, xml) || !WriteWhole(textFile, text))
        return false;

    QProcess process;
    // With null devices the program cannot wait for input or stall on a full pipe that nobody
    // reads.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(m_program, {xmlFile, textFile, outputFile});
    if (!process.waitForStarted())
        return false;
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        // kill only requests the end; the second wait lets the process go before its object is
        // destroyed.
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
