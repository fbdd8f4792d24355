#pragma once

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QProcess;

// The built `devserver` program, started as scripts/run starts it, on the ports given.
class DevServerProgram final
{
public:
    explicit DevServerProgram(const QStringList &arguments = {QStringLiteral("--ports"), QStringLiteral("0,0,0,0")},
                              const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~DevServerProgram();

    // Waits until the program names the four addresses it listens on; false when it ended
    // or stayed silent.
    bool waitUntilListening();
    // Waits for the program to end; its exit code, or nothing when it still runs.
    std::optional<int> waitForExit();
    // Each service → the address the program said it listens on.
    const QHash<QString, QUrl> &bases() const { return m_bases; }
    QString standardError() const;

private:
    std::unique_ptr<QProcess> m_process;
    QHash<QString, QUrl> m_bases;
    QByteArray m_out;
    mutable QByteArray m_err;
};
