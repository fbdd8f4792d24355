/*
 * Starts the devserver program as a child process, collects the service addresses it prints and
 * kills it, if it still runs, when the object goes. waitUntilListening() has to succeed before
 * bases() is complete, while waitForExit() serves runs that end by themselves.
 */
#include "DevServerProgram.h"

#include "common/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Making the samples takes a few seconds on a busy machine.
constexpr int kStartTimeoutMs = 60000;

} // namespace

DevServerProgram::DevServerProgram(const QStringList &arguments, const QProcessEnvironment &environment)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessEnvironment(environment);
    m_process->start(QStringLiteral(LUMORA_DEVSERVER_PROGRAM), arguments);
}

DevServerProgram::~DevServerProgram()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool DevServerProgram::waitUntilListening()
{
    static const QRegularExpression line(QStringLiteral("^devserver: (\\w+) at (\\S+)$"));
    const bool heard = waitUntil(
        [this] {
            // Output is kept and parsed from the start at every poll, so addresses that arrive in
            // separate reads add up.
            m_out += m_process->readAllStandardOutput();
            m_bases.clear();
            for (const QByteArray &text : m_out.split('\n')) {
                const QRegularExpressionMatch match = line.match(QString::fromUtf8(text.trimmed()));
                if (match.hasMatch())
                    m_bases.insert(match.captured(1), QUrl(match.captured(2)));
            }
            return m_bases.size() == 4 || m_process->state() == QProcess::NotRunning;
        },
        kStartTimeoutMs);
    // The wait also ends when the program stops, so the count is checked again.
    return heard && m_bases.size() == 4;
}

std::optional<int> DevServerProgram::waitForExit()
{
    if (!waitUntil([this] { return m_process->state() == QProcess::NotRunning; }, kStartTimeoutMs))
        return std::nullopt;
    // An exit code means something only after a normal exit; a crash gives -1.
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

QString DevServerProgram::standardError() const
{
    // Reading drains the process's buffer, so the text is gathered in m_err and repeated calls
    // return all of it.
    m_err += m_process->readAllStandardError();
    return QString::fromUtf8(m_err);
}
