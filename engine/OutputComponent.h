// A report output component: an executable in the program's Components folder that takes a
// report instead of a file being written. Internal to the engine.
#pragma once

#include <QString>

#include <optional>

class OutputComponent
{
public:
    // The component named by an identifier: an executable file directly inside
    // program folder + "/Components". An identifier holding a path separator, "." or ".."
    // names none.
    static std::optional<OutputComponent> Create(const QString& identifier);

    // Runs the component with three arguments: a file holding the XML, a file holding the
    // transformed text, and the action's output-file field as written. True when it exits with
    // status 0 within two minutes.
    bool Process(const QString& xml, const QString& text, const QString& outputFile) const;

private:
    explicit OutputComponent(QString program) : m_program(std::move(program)) {}
    QString m_program;
};
